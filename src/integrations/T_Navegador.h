#pragma once
// The embedded browser of the original program. Pages open in the desktop's browser through
// the system's one opener (TPN_Sistema::LinkTo), so these entry points hand their address to
// it: the window captions and the text to highlight have no place there and are not used.
// The start-up writes nothing: the browser-emulation registry value of the Windows browser
// control has no meaning here.

#include "widgets/TPNControles.h"

#include <QString>

class T_Navegador {
public:
    T_Navegador() = delete;

    // Does nothing.
    static void INICIALIZAR();
    // Opens pEndereco; pDestacar is not used.
    static void SetBrowserForm(
        const QString &pCaption, const QString &pEndereco, const QString &pDestacar = {});
    // As SetBrowserForm. The desktop's browser is not a modal window of ours, so this returns
    // as soon as the page is handed over, not when the user closes it.
    static void SetBrowserFormShowModal(
        const QString &pCaption, const QString &pEndereco, const QString &pDestacar = {});
};

class T_NavSuporteTecnico {
public:
    T_NavSuporteTecnico() = delete;

    // Opens the support chat's address.
    static void SetBrowserMobileShow(const QString &pEndereco);
};

// The browser frame a classic screen places: it opens each address it is given, or shows a
// page's title and address with a button that opens it when the user asks.
class TFrm_Navegador : public TPNFrame {
    Q_OBJECT
public:
    explicit TFrm_Navegador(QWidget *AOwner = nullptr);

    // A web page or a local file.
    void Abrir(const QString &pEndereco);
    // Shows the page without opening it; the button is hidden while there is no address.
    void Mostrar(const QString &pTitulo, const QString &pEndereco);
    const QString &Endereco() const { return FEndereco; }

    TPNLabel *Lbl_Titulo;
    TPNLabel *Lbl_Endereco;
    TPNButton *Btn_Abrir;

private:
    QString FEndereco;
};

// The embedded browser's runtime. There is none: cache and shut-down have nothing to act on.
class T_BrowserFactory {
public:
    T_BrowserFactory() = delete;

    // Does nothing.
    static void Create(const QString &pPastaCache = {});
    // Does nothing.
    static void DeleteCache();
    // Does nothing.
    static void Destroy();
};

// The browser control of the dashboard's manual panel. There is no embedded browser: the
// panel stays empty and navigation does nothing; the manual opens from its menu instead.
class T_UnifiedBrowser : public QObject {
    Q_OBJECT
public:
    T_UnifiedBrowser(QObject *AOwner, QWidget *pParent, bool pCriarDepois = false);

    // Does nothing.
    void InitBrowser();
    // Does nothing.
    void LoadURL(const QString &pEndereco);
};
