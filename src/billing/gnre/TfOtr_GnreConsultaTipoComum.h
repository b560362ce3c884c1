#pragma once
// The pick list of the tax-guide codes (revenue, detail, product, document type, period) that a
// state's configuration returned: a small modal list of codes and descriptions whose answer is
// the position of the entry chosen.

#include "billing/gnre/TGNRETipos.h"
#include "ui_vcl/dialogs/TModalEscurecer.h"

class QLabel;
class QTableWidget;

class TfOtr_GnreConsultaTipoComum : public TModalEscurecer {
    Q_OBJECT
public:
    explicit TfOtr_GnreConsultaTipoComum(QWidget *pOwner = nullptr);

    QLabel *lbl_titulo() const { return Flbl_titulo; }
    QTableWidget *StrGrid_Principal() const { return FStrGrid_Principal; }

    void FormCreate();
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void StrGrid_PrincipalDblClick();
    void StrGrid_PrincipalSelectCell(int ACol, int ARow);
    void Finalizar();
    void Cancelar();

    int Selecionado() const { return FSelecionado; }

private:
    QLabel *Flbl_titulo;
    QTableWidget *FStrGrid_Principal;
    int FSelecionado = 0;
};

class TOtr_GnreConsultaTipoComum {
public:
    TOtr_GnreConsultaTipoComum() = delete;

    // The position of the entry chosen, -1 when the list was cancelled. An empty list is
    // refused before it opens, since no position would name an entry.
    static int Consultar(const QString &pTitulo, const TGNRETiposBasicos &pTiposBasicos);
};
