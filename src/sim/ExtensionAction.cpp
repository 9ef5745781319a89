/*
 * Moves the player up one progression level: Query checks the next row, and Execute acts only on a
 * quote that passes, raising the level before it pays and announces.
 */
#include "sim/ExtensionAction.h"

#include "config/ConfigManager.h"
#include "events/AreaEvent.h"
#include "events/RedDotEvent.h"
#include "sim/PlayerHelper.h"
#include "sim/TaskHelper.h"

namespace Brenlow::UI {

ExtensionAction::Quote ExtensionAction::Query() {
    Quote quote;
    const ConfigManager* config = ConfigManager::I();
    const int level = PlayerHelper::GetProgressionLevel();
    const ProgressionConfig* row = config ? config->GetProgressionConfig(level + 1) : nullptr;
    // A row no higher than the current level also means the top: at level 5, a lookup for 6 that
    // yields row 5 is refused.
    if (!row || level >= row->level) return quote;
    quote.next = row;
    quote.conditionMet = PlayerHelper::CheckCondition(*row);
    quote.costCovered = PlayerHelper::CheckCost(*row);
    return quote;
}

bool ExtensionAction::Execute(const std::function<void(int level)>& beforeMapSwitch) {
    const Quote quote = Query();
    if (!quote.CanDo()) return false;
    // Copied before the level rises, so the price paid is the one quoted.
    const ProgressionConfig paid = *quote.next;
    PlayerHelper::ProgressionLevelUp(1);
    const int level = PlayerHelper::GetProgressionLevel();
    PlayerHelper::PayCost(paid);
    PlayerHelper::InitData();
    TaskHelper::ExecuteTask(TaskType::progress, {});
    if (beforeMapSwitch) beforeMapSwitch(level);
    RedDotEvent::Trigger(RedDotType::Extension, false);
    AreaEvent::ExtensionTrigger(level);
    return true;
}

}  // namespace Brenlow::UI
