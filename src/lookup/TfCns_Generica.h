#pragma once
// The classic lookup dialog: the rows of a lookup definition in a grid; Enter on a row closes
// it with OK, Escape leaves without a choice. It keeps its own copy of the definition, so the
// lookup runner can cache it, and queries in a transaction of its own on the connection the
// runner names. It has no filter bar yet: it searches as it opens when the lookup has no
// filters, searches at once or comes with a default filter, which it applies itself.

#include "lookup/IConsultaGenericaDialogo.h"
#include "lookup/TConsultaCondicao.h"
#include "ui/vcl/dialogs/TModal.h"

#include <QPointer>

class TAbsQuery;
class TAbsTransaction;
class TDataSetModel;
class TFiltroPadrao;
class TPNGrid;

class TfCns_Generica : public TModal, public IConsultaGenericaDialogo {
    Q_OBJECT

public:
    // The paged query comes with the filter bar; until then every lookup reads all its rows.
    explicit TfCns_Generica(QWidget *AOwner = nullptr, bool pPaginada = false,
        const TAbsDataSetFiltroDinamico &pPaginadaOnFiltroDinamico = {});
    ~TfCns_Generica() override;

    void Configurar(const TConsultaDialogoDados &pDados) override;
    void SetAfterOpen(TDataSet::TDataSetNotifyEvent pAfterOpen) override;
    void SetFiltroPadrao(TFiltroPadrao *pFiltroPadrao) override;
    void SetBancoDados(TAbsDataBase *pBanco) override;
    void SetLayout() override;
    void SetLayoutLazyLoad() override;
    TModalResult MostrarModal() override { return ShowModal(); }
    TDataSet *GetConsultaDataSet() override;
    TAbsTransaction *GetConsultaTransaction() override;

    void ConsultaAutomatica();
    void ExecutarConsulta();
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);

    TPNGrid *Grid() const { return DBGrid; }
    TAbsQuery *Query() const { return FQuery; }
    // The statement of the last search.
    const QString &SQL() const { return vSQL; }

private:
    void AplicarFiltroPadrao();
    void MostrarColunas();
    void ConfirmarLinha();

    TConsultaDialogoDados FDados;
    QPointer<TFiltroPadrao> FFiltroPadrao;
    // The filter searched with (-1: none) and its value.
    int FFiltroSelecionado = -1;
    TValorFiltro FValorFiltro;
    QString vSQL;
    TAbsTransaction *FTransacao = nullptr;
    TAbsQuery *FQuery = nullptr;
    TDataSetModel *FModelo = nullptr;
    TPNGrid *DBGrid = nullptr;
};
