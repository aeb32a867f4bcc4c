/*
 * Gives the shared result dialog a factory that builds a new JieShuiGuoView for "again".
 */
#include "minigames/JieShuiGuoGameOverView.h"

#include "minigames/JieShuiGuoView.h"

namespace velk {

JieShuiGuoGameOverView::JieShuiGuoGameOverView()
    : MiniGameResultView(kLayout, [] { return JieShuiGuoView::create(); }) {}

}  // namespace velk
