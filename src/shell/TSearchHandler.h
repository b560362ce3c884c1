#pragma once
// The search icon of memo fields: offers the stored observations of the memo's kind and puts
// the chosen one's text into the memo; leaving the lookup changes nothing.

class QObject;

class TSearchHandler {
public:
    TSearchHandler() = delete;

    // Installs OnSearchIconClick as the memo links' search unless another search is installed.
    static void INICIALIZAR();
    // Sender is the memo; pComponent its record object, or the memo itself.
    static void OnSearchIconClick(QObject *Sender, QObject *pComponent);
};
