#pragma once
// The configuration of one module of a customer's online store, shown as a read-only list of
// names and values in the order the JSON object holds them. Accented letters show as they
// are stored.

#include "ui_vcl/dialogs/TModalEscurecer.h"

#include <QList>
#include <QPair>
#include <QPointer>

class TAbsDtSrc;
class TAbsMemDataSet;
class TCns_ClienteModulos;
class TPNGrid;

class TfCns_ObservacaoModulos : public TModalEscurecer {
    Q_OBJECT

public:
    explicit TfCns_ObservacaoModulos(QWidget *pParent = nullptr);
    ~TfCns_ObservacaoModulos() override;

    // Fills the list with the configuration of the ECM_CADASTRO_MODULOS row pId; a
    // configuration that is not a JSON object raises TExceptionValidacao "Json em formato
    // incorreto!".
    void CarregaDados(int pId);
    // The members of the JSON object pConfiguracao as name and value (a text member's own
    // text, any other member's JSON); the same refusal.
    static QList<QPair<QString, QString>> Membros(const QString &pConfiguracao);

    TAbsMemDataSet *Dados() const { return FDados; }

    TPNGrid *Grd_Modulos = nullptr;

private:
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);

    TCns_ClienteModulos *FCns_Modulos = nullptr;
    TAbsMemDataSet *FDados = nullptr;
    TAbsDtSrc *FDtSrc = nullptr;
};

extern QPointer<TfCns_ObservacaoModulos> fCns_ObservacaoModulos;
