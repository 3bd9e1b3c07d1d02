#pragma once

#include <functional>
#include <string>

#include "toolkit/Scripts/UI/Panels/PopupPanel.h"

namespace Quelbor {

/// A pop-up whose buttons pay, grant or leave. It answers no tap while an advert runs or once it has been settled,
/// so that each accepted action happens once.
class OfferPanel : public Tavrik::PopupPanel {
protected:
    /// The player has chosen: no button answers from now on.
    void Settle() { SetAnswering(false); }
    /// False while an advert runs and once the panel is settled.
    bool IsAnswering() const;
    /// An advert that was watched settles the panel. The callback does not come when there is no advert to show.
    void ShowRewarded(const std::string& a_placement, std::function<void(bool a_success)> a_onFinish);
    /// Settles the panel, and goes on after an interstitial, or at once when none is due.
    void SettleAfterInter(const std::function<void()>& a_goOn);

private:
    void SetAnswering(bool a_answering);
};

}  // namespace Quelbor
