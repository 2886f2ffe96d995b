#include "data/balance/rewards/data_balance_progress_path.h"
#include "engine/behaviour.h"
#include "engine/text/label.h"

namespace {

/// The player's level, on the portrait in the corner of the home board.
class HomeProfile : public Component {
public:
    void Describe(Fields& fields) override { fields("textLevel", textLevel); }

    void OnEnable() override {
        textLevel->SetText(std::to_string(DataBalanceProgressPath::Level() + 1));
    }

private:
    Ref<Label> textLevel;
};

}  // namespace

REGISTER_COMPONENT(HomeProfile);
