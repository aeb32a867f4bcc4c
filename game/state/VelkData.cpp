#include "state/VelkData.h"

#include <nlohmann/json.hpp>

#include "core/Node.h"
#include "nodes/RenderTexture.h"
#include "state/RunInstance.h"

namespace velk {

VelkData* VelkData::getInstance() {
    return RunInstance<VelkData>::get([] { return std::make_shared<VelkData>(); });
}

nlohmann::json VelkData::describe() const {
    auto handle = [](const std::shared_ptr<eng::Node>& n) {
        return n ? nlohmann::json(n->getName()) : nullptr;
    };
    return {
        {"FirstHome", firstHome_},
        {"YanJing", yanJing_},
        {"YanYing", yanYing_},
        {"YanXian", yanXian_},
        {"JieMao1", jieMao1_},
        {"JieMao2", jieMao2_},
        {"JieMao3", jieMao3_},
        {"IsCommon", isCommon_},
        {"XieZi", xieZi_},
        {"TouShi", touShi_},
        {"ErHuan", erHuan_},
        {"ShouChi", shouChi_},
        {"XiangLian", xiangLian_},
        {"LianYiQun", lianYiQun_},
        {"TouFa", touFa_},
        {"CatType", catType_},
        {"WanType", wanType_},
        {"FoodType", foodType_},
        {"SaveFace", handle(saveFace_)},
        {"MapMask", mapMask_},
        {"MapPlay", mapPlay_},
        {"MapMakeup", mapMakeup_},
        {"MapDress", mapDress_},
        {"MapMaskFirst", mapMaskFirst_},
        {"MapMakeupFirst", mapMakeupFirst_},
        {"MapDressFirst", mapDressFirst_},
        {"MapPlayFirst", mapPlayFirst_},
        {"BannerVisible", bannerVisible_},
        {"CoinNum", coinNum_},
        {"OpenMapStep3", openMapStep3_},
        {"OpenMapStep4", openMapStep4_},
        {"RewardVideoStepView", handle(getRewardVideoStepView())},
        {"RewardVideoStepNum", rewardVideoStepNum_},
        {"OpenLock", handle(getOpenLock())},
        {"RewardVideoSuccess", rewardVideoSuccess_},
    };
}

}  // namespace velk
