#pragma once
// The small "Carregando..." panel near the bottom of a form while a paged query or a paged
// selection of that form loads a later page. It binds itself to the two page events of the
// query (a handler assigned later replaces it) and never shows for the first page.

#include <QObject>
#include <QPointer>

#include "widgets/TPNControles.h"

class TPaginacao;
class QWidget;

class TBasePesquisaPaginadaToast : public QObject {
    Q_OBJECT
public:
    static constexpr int kLargura = 180;
    static constexpr int kAltura = 44;
    static constexpr int kDistanciaRodape = 48;

    // Owned by AOwner, the form; without a form there is no panel and nothing shows.
    TBasePesquisaPaginadaToast(QWidget *AOwner, TPaginacao *pPesquisa);
    ~TBasePesquisaPaginadaToast() override;

    // Makes every paged query and paged selection created for a form bring its toast.
    static void Instalar();

    void Show();
    void Hide();
    void BeforeCarregarProximaPagina(QObject *Sender);
    void AfterCarregarProximaPagina(QObject *Sender);

    TPNPanel *Panel() const { return FPanel; }

private:
    void Posicionar();

    QPointer<QWidget> FForm;
    QPointer<TPNPanel> FPanel;
    TPNLabel *FLabel = nullptr;
    TPaginacao *FPesquisa;
};
