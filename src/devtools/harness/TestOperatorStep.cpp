/*
 * Maps an operator's state to a button colour and to the step to report as done, so that a panel
 * gets both from one lookup.
 */
#include "devtools/harness/TestOperatorStep.h"

#include "devtools/harness/HarnessWidgets.h"

namespace Brenlow::UI {

TestOperatorStep TestOperatorStep::Of(UIOperatorState state) {
    switch (state) {
        case UIOperatorState::Free:
            return {TestColors::Green, std::nullopt};
        case UIOperatorState::MoveToRes:
            return {TestColors::Yellow, FactoryAnimType::MoveToGetRes};
        case UIOperatorState::MoveBack:
            return {TestColors::Cyan, FactoryAnimType::MoveBackToProduce};
        case UIOperatorState::Producing:
            return {TestColors::Blue, FactoryAnimType::Producing};
        case UIOperatorState::MoveToStorage:
            // Shares yellow with MoveToRes, so the colour alone does not tell the two walks apart;
            // the step does.
            return {TestColors::Yellow, FactoryAnimType::MoveToStorage};
        case UIOperatorState::PutInStorage:
            return {TestColors::Magenta, FactoryAnimType::PutInStorage};
        case UIOperatorState::WaitPutInStorage:
            return {std::nullopt, std::nullopt};
        case UIOperatorState::Relax:
            return {TestColors::Red, std::nullopt};
    }
    // A value outside the listed states ends here with both parts empty, the same result as
    // WaitPutInStorage.
    return {};
}

}  // namespace Brenlow::UI
