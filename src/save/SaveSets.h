#pragma once

// The shapes of the saved sets. Maps are keyed by the record's own `areaID` (area kinds) or `id`
// (orders) and keep the order of the file, new entries at the end.

#include <string>

#include "core/OrderedMap.h"
#include "save/BaseAreaInfo.h"
#include "save/CuttingDetailInfo.h"
#include "save/EventDetailInfo.h"
#include "save/ForestDetailInfo.h"
#include "save/HarvestDetailInfo.h"
#include "save/MachineDetailInfo.h"
#include "save/ManagerDetailInfo.h"
#include "save/ManualDetailInfo.h"
#include "save/MineralCaveDetailInfo.h"
#include "save/OrderInfo.h"
#include "save/PeelingDetailInfo.h"
#include "save/PlanterDetailInfo.h"
#include "save/PorterDetailInfo.h"
#include "save/ReceptionDetailInfo.h"
#include "save/SaveList.h"
#include "save/SettingInfo.h"
#include "save/StorageDetailInfo.h"
#include "save/TaskDetailInfo.h"
#include "save/TrainDetailInfo.h"

namespace Brenlow::UI {

using AreaInfoSet = OrderedMap<std::string, BaseAreaInfo>;
using HarvestInfoSet = OrderedMap<std::string, HarvestDetailInfo>;
using PlanterInfoSet = OrderedMap<std::string, PlanterDetailInfo>;
using ForestInfoSet = OrderedMap<std::string, ForestDetailInfo>;
using PeelingInfoSet = OrderedMap<std::string, PeelingDetailInfo>;
using MachineInfoSet = OrderedMap<std::string, MachineDetailInfo>;
using OrderInfoSet = OrderedMap<std::string, OrderInfo>;  // making, waiting and completed orders
using PorterInfoSet = OrderedMap<std::string, PorterDetailInfo>;
using CuttingInfoSet = OrderedMap<std::string, CuttingDetailInfo>;
using StorageInfoSet = OrderedMap<std::string, StorageDetailInfo>;
using ReceptionInfoSet = OrderedMap<std::string, ReceptionDetailInfo>;
using EventDetailInfoSet = SaveList<EventDetailInfo>;
using AutoOrderInfoSet = SaveList<OrderInfo>;
using ManagerInfoSet = SaveList<ManagerDetailInfo>;
using MineralCaveInfoSet = SaveList<MineralCaveDetailInfo>;
using TrainDetailInfoSet = SaveList<TrainDetailInfo>;

}  // namespace Brenlow::UI
