// The dress-up scene. The cat chosen in the spa stands in the middle wearing the face made up in
// the makeup scene ("cat"/"face" holds the snapshot when there is one); the category panel
// (DressToolView) opens the item list (DressListView), and a chosen item is stored in the game
// state and put on the cat: shoes, earrings and hair pieces at once, headwear, necklaces, dresses
// and toys by a half-second flight from the tapped icon, and a dress or toy pulled out of the
// list when its copy has flown onto the cat. Which node wears what, and what an empty slot
// shows, is the table of DressSlots.h.
//
// Every visit starts from the layout's own look: earlier choices stay in the game state (the
// show reads them) but are not put on again here.
#pragma once

#include <memory>

#include "catalogue/DressUpCatalogue.h"
#include "kit/SaveFaceView.h"
#include "scenes/dress/DressSlots.h"

namespace velk {

class DressListView;

class DressView : public SaveFaceView {
public:
    static constexpr float kFlightTime = 0.5f;
    static constexpr const char* kSparkle = "sanhua.plist";
    static constexpr const char* kChime = "lingling.mp3";
    static constexpr std::string_view kEmpty = catalogue::dressup::kEmptyPicture;

    static std::shared_ptr<DressView> create();

    void onRun() override;

    // Rebuilds the list with the items of `list` and slides it in, also when it is already shown.
    void onAddList(int list);

    // A choice from the list, already stored: shoes, earrings and hair pieces change at once...
    void addXieZi(bool withSparkle);
    void addErHuan(bool withSparkle);
    void addTouFa(bool withSparkle);
    // ...headwear, necklace, toy and dress fly in from the tapped icon (an empty choice at once).
    void addTouShi(bool withSparkle);
    void addXiangLian(bool withSparkle);
    void addShouChi(bool withSparkle);
    void address(bool withSparkle);
    // A dress or toy pulled out of the list has reached the cat.
    void address2();
    void addWanju();

    eng::NodePtr getCat() const;
    std::shared_ptr<DressListView> getListView() const { return list_; }

private:
    void changeAtOnce(const DressSlot& slot, bool withSparkle);
    void flyIn(const DressSlot& slot);
    void onLanded(const DressSlot& slot, int n, eng::Node& flier);
    void onArrived(const DressSlot& slot);
    // Puts item n on a picture slot (with `picture`, the one that flew in); a dress takes its
    // back part with it.
    void wear(const DressSlot& slot, int n, const std::string& picture);
    void wear(const DressSlot& slot, int n);
    void sparkle(const eng::Node& on);
    // Lays the list in the band between the panel and the navigation's next button.
    void fitList();

    std::shared_ptr<DressListView> list_;
    std::weak_ptr<VelkBaseView> panel_;
};

}  // namespace velk
