#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/BuildConfig.h"
#include "lang/GlobalManager.h"

namespace {

struct Listener : OnLangCallback {
    Listener(std::string name, std::vector<std::string>& log) : name(std::move(name)), log(log) {}
    void OnLangChange(int lang) override {
        log.push_back(name + ":" + std::to_string(lang));
        if (then) then();
    }
    std::string name;
    std::vector<std::string>& log;
    std::function<void()> then;
};

TEST(GlobalManager, TellsListenersInOrderOnce) {
    std::vector<std::string> log;
    Listener a("a", log), b("b", log), late("late", log);
    GlobalManager::Destory();
    GlobalManager::AddLangCallback(&a);
    GlobalManager::AddLangCallback(&b);
    GlobalManager::AddLangCallback(&a);                       // listed once
    a.then = [&] { GlobalManager::AddLangCallback(&late); };  // told from the next notification on
    b.then = [&] { GlobalManager::RemoveLangCallback(&b); };
    BuildConfig::_curLanguage = 10;
    GlobalManager::Init();
    a.then = nullptr;
    GlobalManager::Init();
    EXPECT_EQ(log, (std::vector<std::string>{"a:10", "b:10", "a:10", "late:10"}));
    GlobalManager::Destory();
    log.clear();
    GlobalManager::Init();
    EXPECT_TRUE(log.empty());
}

}  // namespace

namespace {

TEST(GlobalManager, SetLanguageTellsEachListenerOnceOnlyOnAChange) {
    std::vector<std::string> log;
    Listener a("a", log), b("b", log), c("c", log);
    GlobalManager::Destory();
    BuildConfig::_curLanguage = 10;
    GlobalManager::AddLangCallback(&a);
    GlobalManager::AddLangCallback(&b);
    GlobalManager::AddLangCallback(&c);
    GlobalManager::AddLangCallback(&b);  // listed once

    GlobalManager::SetLanguage(10);  // the current language: nobody is told
    EXPECT_TRUE(log.empty());

    // b takes c off the list before c's turn: c is skipped; the walk itself goes on over its copy.
    b.then = [&] { GlobalManager::RemoveLangCallback(&c); };
    GlobalManager::SetLanguage(22);
    EXPECT_EQ(BuildConfig::_curLanguage, 22);
    EXPECT_EQ(BuildConfig::GetLanguage(), 22);
    EXPECT_EQ(log, (std::vector<std::string>{"a:22", "b:22"}));

    log.clear();
    b.then = nullptr;
    GlobalManager::RemoveLangCallback(&a);
    GlobalManager::RemoveLangCallback(&a);  // not listed: nothing happens
    GlobalManager::SetLanguage(27);         // a language without a table is a language all the same
    EXPECT_EQ(log, (std::vector<std::string>{"b:27"}));

    GlobalManager::Destory();
    log.clear();
    GlobalManager::SetLanguage(10);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(BuildConfig::_curLanguage, 10);
}

}  // namespace
