#pragma once
// The classic lookup dialog: the rows of a lookup definition in a grid, searched as the
// dialog is built; Enter on a row closes it with OK, Escape leaves without a choice. It keeps
// its own copy of the definition and queries in a transaction of its own, rolled back when
// the dialog goes (it only reads).

#include "lookup/TConsultaGenerica.h"
#include "ui/vcl/dialogs/TModal.h"

#include <memory>

class TAbsQuery;
class TAbsTransaction;
class TDataSetModel;
class TPNGrid;

class TfCns_Generica : public TModal {
    Q_OBJECT

public:
    explicit TfCns_Generica(const TConsultaGenerica &pConsulta, QWidget *AOwner = nullptr);
    ~TfCns_Generica() override;

    void ExecutarConsulta();
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    // The result column of the current row; unassigned when there is no row.
    Variant Resultado() const;

    TPNGrid *Grid() const { return DBGrid; }
    TAbsQuery *Query() const { return FQuery; }

private:
    QString MontarSQL() const;
    void MostrarColunas();
    void ConfirmarLinha();

    TConsultaDef FDefinicao;
    TArrayOfConsultaColuna FColunas;
    QList<TGetTextRecord> FGetTexts;
    std::unique_ptr<TAbsTransaction> FTransacao;
    TAbsQuery *FQuery = nullptr;
    TDataSetModel *FModelo = nullptr;
    TPNGrid *DBGrid = nullptr;
};
