// The base of the makeup, dress-up and show views: carries the cat's made-up face from the
// makeup scene to the later ones as a picture. onSaveFace() renders the current cat's face
// (the child of the layout's "face" tagged with the cat type) into a window-sized render texture
// kept by the game state; addSaveFace() puts that picture in place of a later scene's
// "cat"/"face" content, stretched to fill its box.
#pragma once

#include "views/VelkBaseView.h"

namespace velk {

class SaveFaceView : public VelkBaseView {
public:
    // Called by scene switching when the makeup scene is left while its view is still on stage.
    void onSaveFace();
    // Without a snapshot the layout's own face stays.
    void addSaveFace();
};

}  // namespace velk
