// The save reader over every record kind: the first byte picks the kind, the rest is the file's text.
// Whatever the text, reading answers (a set, a newer version or an error) without a crash; a set that was
// read is written, read again and written again, and the two texts agree.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "save/SaveFile.h"
#include "save/SaveInfoType.h"
#include "save/SaveSets.h"

namespace {

using namespace Brenlow::UI;

template <class Set>
void RoundTrip(std::string_view text) {
    std::unique_ptr<Set> first;
    if (SaveFile::Read(text, first).outcome != SaveFile::Outcome::Read) return;
    std::string written;
    SaveFile::Append(written, first);
    std::unique_ptr<Set> second;
    const SaveFile::Loaded reread = SaveFile::Read(written, second);
    Fuzz::Check(reread.outcome == SaveFile::Outcome::Read, "a written save file does not read back",
                reread.reason + "\n" + written);
    std::string again;
    SaveFile::Append(again, second);
    Fuzz::Check(again == written, "a save file changes when read and written again", written + "\n" + again);
}

// The sets in the order of the save kinds (1 to 21).
using Reader = void (*)(std::string_view);
constexpr Reader kKinds[] = {
    RoundTrip<AreaInfoSet>,        RoundTrip<HarvestInfoSet>,     RoundTrip<PlanterInfoSet>,
    RoundTrip<ForestInfoSet>,      RoundTrip<PeelingInfoSet>,     RoundTrip<MachineInfoSet>,
    RoundTrip<SettingInfo>,        RoundTrip<OrderInfoSet>,       RoundTrip<OrderInfoSet>,
    RoundTrip<OrderInfoSet>,       RoundTrip<PorterInfoSet>,      RoundTrip<CuttingInfoSet>,
    RoundTrip<StorageInfoSet>,     RoundTrip<ReceptionInfoSet>,   RoundTrip<TaskDetailInfo>,
    RoundTrip<EventDetailInfoSet>, RoundTrip<AutoOrderInfoSet>,   RoundTrip<ManagerInfoSet>,
    RoundTrip<ManualDetailInfo>,   RoundTrip<MineralCaveInfoSet>, RoundTrip<TrainDetailInfoSet>,
};
static_assert(std::size(kKinds) == SaveInfoKinds::Count);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    kKinds[data[0] % std::size(kKinds)](Fuzz::Text(data + 1, size - 1));
    return 0;
}
