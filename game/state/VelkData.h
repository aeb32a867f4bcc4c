// The game state: everything that outlives one view. Views read it when they build themselves and
// write it when the child chooses or completes something; no other place holds state that must
// survive a scene switch. Four values are saved by VelkLocalManager; the rest start from their
// defaults at every launch. The accessor pairs follow the order of the state table the rest of
// the game is written against.
//
// Node handles: the snapshot of the made-up face is held (one reference, the picture must survive
// the makeup scene); the store on stage and the thing being unlocked are only watched, so a handle
// whose node has been removed reads as null instead of pointing at a dead node.
#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

namespace eng {
class Node;
class RenderTexture;
}  // namespace eng

namespace velk {

class VelkData {
public:
    static VelkData* getInstance();

    bool getFirstHome() const { return firstHome_; }
    void setFirstHome(bool v) { firstHome_ = v; }
    int getYanJing() const { return yanJing_; }
    void setYanJing(int v) { yanJing_ = v; }
    int getYanYing() const { return yanYing_; }
    void setYanYing(int v) { yanYing_ = v; }
    int getYanXian() const { return yanXian_; }
    void setYanXian(int v) { yanXian_ = v; }
    int getJieMao1() const { return jieMao1_; }
    void setJieMao1(int v) { jieMao1_ = v; }
    int getJieMao2() const { return jieMao2_; }
    void setJieMao2(int v) { jieMao2_ = v; }
    int getJieMao3() const { return jieMao3_; }
    void setJieMao3(int v) { jieMao3_ = v; }
    bool getIsCommon() const { return isCommon_; }
    void setIsCommon(bool v) { isCommon_ = v; }
    int getXieZi() const { return xieZi_; }
    void setXieZi(int v) { xieZi_ = v; }
    int getTouShi() const { return touShi_; }
    void setTouShi(int v) { touShi_ = v; }
    int getErHuan() const { return erHuan_; }
    void setErHuan(int v) { erHuan_ = v; }
    int getShouChi() const { return shouChi_; }
    void setShouChi(int v) { shouChi_ = v; }
    int getXiangLian() const { return xiangLian_; }
    void setXiangLian(int v) { xiangLian_ = v; }
    int getLianYiQun() const { return lianYiQun_; }
    void setLianYiQun(int v) { lianYiQun_ = v; }
    int getTouFa() const { return touFa_; }
    void setTouFa(int v) { touFa_ = v; }
    int getCatType() const { return catType_; }
    void setCatType(int v) { catType_ = v; }
    int getWanType() const { return wanType_; }
    void setWanType(int v) { wanType_ = v; }
    int getFoodType() const { return foodType_; }
    void setFoodType(int v) { foodType_ = v; }
    const std::shared_ptr<eng::RenderTexture>& getSaveFace() const { return saveFace_; }
    void setSaveFace(std::shared_ptr<eng::RenderTexture> v) { saveFace_ = std::move(v); }
    bool getMapMask() const { return mapMask_; }
    void setMapMask(bool v) { mapMask_ = v; }
    bool getMapPlay() const { return mapPlay_; }
    void setMapPlay(bool v) { mapPlay_ = v; }
    bool getMapMakeup() const { return mapMakeup_; }
    void setMapMakeup(bool v) { mapMakeup_ = v; }
    bool getMapDress() const { return mapDress_; }
    void setMapDress(bool v) { mapDress_ = v; }
    bool getMapMaskFirst() const { return mapMaskFirst_; }
    void setMapMaskFirst(bool v) { mapMaskFirst_ = v; }
    bool getMapMakeupFirst() const { return mapMakeupFirst_; }
    void setMapMakeupFirst(bool v) { mapMakeupFirst_ = v; }
    bool getMapDressFirst() const { return mapDressFirst_; }
    void setMapDressFirst(bool v) { mapDressFirst_ = v; }
    bool getMapPlayFirst() const { return mapPlayFirst_; }
    void setMapPlayFirst(bool v) { mapPlayFirst_ = v; }
    bool getBannerVisible() const { return bannerVisible_; }
    void setBannerVisible(bool v) { bannerVisible_ = v; }
    int getCoinNum() const { return coinNum_; }
    void setCoinNum(int v) { coinNum_ = v; }
    bool getOpenMapStep3() const { return openMapStep3_; }
    void setOpenMapStep3(bool v) { openMapStep3_ = v; }
    bool getOpenMapStep4() const { return openMapStep4_; }
    void setOpenMapStep4(bool v) { openMapStep4_ = v; }
    std::shared_ptr<eng::Node> getRewardVideoStepView() const { return rewardVideoStepView_.lock(); }
    void setRewardVideoStepView(const std::shared_ptr<eng::Node>& v) { rewardVideoStepView_ = v; }
    int getRewardVideoStepNum() const { return rewardVideoStepNum_; }
    void setRewardVideoStepNum(int v) { rewardVideoStepNum_ = v; }
    std::shared_ptr<eng::Node> getOpenLock() const { return openLock_.lock(); }
    void setOpenLock(const std::shared_ptr<eng::Node>& v) { openLock_ = v; }
    bool getRewardVideoSuccess() const { return rewardVideoSuccess_; }
    void setRewardVideoSuccess(bool v) { rewardVideoSuccess_ = v; }

    // Every value by accessor name; node handles as null or the node's name.
    nlohmann::json describe() const;

private:
    bool firstHome_ = false;
    int yanJing_ = 2;
    int yanYing_ = 1;
    int yanXian_ = 1;
    int jieMao1_ = 1;
    int jieMao2_ = 1;
    int jieMao3_ = 1;
    bool isCommon_ = false;
    int xieZi_ = 0;
    int touShi_ = 0;
    int erHuan_ = 0;
    int shouChi_ = 0;
    int xiangLian_ = 0;
    int lianYiQun_ = 0;
    int touFa_ = 0;
    int catType_ = 1;
    int wanType_ = 1;
    int foodType_ = 0;
    std::shared_ptr<eng::RenderTexture> saveFace_;
    bool mapMask_ = false;
    bool mapPlay_ = false;
    bool mapMakeup_ = false;
    bool mapDress_ = false;
    bool mapMaskFirst_ = false;
    bool mapMakeupFirst_ = false;
    bool mapDressFirst_ = false;
    bool mapPlayFirst_ = false;
    bool bannerVisible_ = false;
    int coinNum_ = 0;
    bool openMapStep3_ = false;
    bool openMapStep4_ = false;
    std::weak_ptr<eng::Node> rewardVideoStepView_;
    int rewardVideoStepNum_ = 0;
    std::weak_ptr<eng::Node> openLock_;
    bool rewardVideoSuccess_ = false;
};

}  // namespace velk
