// The base of the makeup, dress-up and show views: carries the cat's made-up face from the
// makeup scene to the later ones as a picture. onSaveFace() renders the current cat's face
// (the child of the layout's "face" tagged with the cat type) into a window-sized render texture
// kept by the game state; addSaveFace() puts that picture in place of a later scene's
// "cat"/"face" content, stretched to fill its box, and without one shows the current cat's own
// face there (in "cat"/"face"/"lian"), so that a cat never wears another cat's face.
#pragma once

#include <string>

#include "kit/VelkBaseView.h"

namespace velk {

class SaveFaceView : public VelkBaseView {
public:
    // Called by scene switching when the makeup scene is left while its view is still on stage.
    void onSaveFace();
    // `ownFace`: the current cat's own face picture, shown when there is no snapshot.
    void addSaveFace(const std::string& ownFace);
};

}  // namespace velk
