/*
 * Gives the shared result dialog a factory that builds a new DaDiShuView for "again".
 */
#include "minigames/DaDiShuGameOverView.h"

#include "minigames/DaDiShuView.h"

namespace velk {

DaDiShuGameOverView::DaDiShuGameOverView()
    : MiniGameResultView(kLayout, [] { return DaDiShuView::create(); }) {}

}  // namespace velk
