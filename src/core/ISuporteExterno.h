#pragma once
// The on-site visit scheduling screen as the home panel's card of the user's visits reaches it:
// the card opens the screen by class name through IMainForm::ShowForm and then shows one visit.

class ISuporteExterno {
public:
    virtual ~ISuporteExterno() = default;
    // The screen's list filtered to visit pSupId from now on, and that visit shown.
    virtual void GetSuporteExterno(int pSupId) = 0;
};
