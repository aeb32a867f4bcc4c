// One item of a scrolling item list: its picture (the child "icon"), its identity (number within
// the list, style, item name, the picture file) and its lock state. The item name and number
// together are what the locks know it by, so both are set before the picture: addFile registers
// the icon with the lock manager, which marks it locked and gives it a padlock when the pair is
// locked. A negative number marks an item that can never be pulled out of its list.
//
// The activity lists derive from it and apply their item in onClick; the list tints and marks
// the item it last chose.
#pragma once

#include <memory>
#include <string>

#include "kit/VelkBaseView.h"
#include "services/locks/VelkLockManager.h"

namespace velk {

class VelkListIconView : public VelkBaseView, public VelkLockManager::LockableIcon {
public:
    static constexpr float kPictureMargin = 1.28f;  // the icon's size over its picture's
    static constexpr const char* kPictureName = "icon";
    static constexpr const char* kChosenMarkName = "chosen";
    static constexpr int kChosenMarkZ = 1;

    static std::shared_ptr<VelkListIconView> create();

    // The subclass applies the item; the base does nothing.
    virtual void onClick() {}
    int getIconNum() const override { return iconNum_; }
    virtual void setIconNum(int num) { iconNum_ = num; }
    virtual int getIconStyle() const { return iconStyle_; }
    virtual void setIconStyle(int style) { iconStyle_ = style; }
    // The list that shows the icon; only watched.
    virtual eng::NodePtr getListView() const { return listView_.lock(); }
    virtual void setListView(const eng::NodePtr& list) { listView_ = list; }
    virtual std::string getFileName() const { return fileName_; }
    virtual void setFileName(const std::string& file) { fileName_ = file; }
    std::string getIconName() const override { return iconName_; }
    virtual void setIconName(const std::string& name) { iconName_ = name; }
    bool getIsLock() const override { return isLock_; }
    void setIsLock(bool lock) override { isLock_ = lock; }

    // Once per icon: the picture becomes the child "icon", centred in an icon 1.28 times its
    // size and anchored at its centre; then the locks look the icon up.
    void addFile(const std::string& file);
    // The picture grey while the icon is the chosen one, white otherwise; the chosen one also
    // wears the mark "chosen" (a green ring with a tick), so the grey never reads as "off".
    void onClickEffect(bool selected);

private:
    int iconNum_ = 0;
    int iconStyle_ = 0;
    std::weak_ptr<eng::Node> listView_;
    std::string fileName_;
    std::string iconName_;
    bool isLock_ = false;
};

}  // namespace velk
