/*
 * Holds the layout pieces shared between screens and answers which tutorial step is current.
 */
#include "ui/Screen.h"

#include "model/DataPool.h"
#include "model/GuideData.h"

namespace zelt {

LayoutLibrary& sharedLayoutPieces()
{
    static LayoutLibrary library;
    return library;
}

int tutorialStep()
{
    // A set hook wins over the model.
    if (currentTutorialStep)
        return currentTutorialStep();
    const DataPool* pool = DataPool::GetSingleton();
    const GuideData* guide = pool ? pool->getGuideData() : nullptr;
    return guide ? guide->GetCurrentTipId() : -1;
}

} // namespace zelt
