#pragma once

#include <string>

#include "events/TutorialOperate.h"

// The tutorial asks the world to do something.
struct TutorialEvent {
    TutorialOperate operateID = TutorialOperate::None;
    std::string TutorialID;  // no trigger writes it
    std::string areaID;
    int tarID = 0;
    std::string subID;

    static TutorialEvent e;

    static void Trigger(TutorialOperate operateID);
    static void Trigger(TutorialOperate operateID, const std::string& areaID);
    static void Trigger(TutorialOperate operateID, const std::string& areaID, int tarID);
    static void Trigger(TutorialOperate operateID, const std::string& areaID, const std::string& subID);
};
