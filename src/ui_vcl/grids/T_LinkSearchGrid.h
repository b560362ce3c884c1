#pragma once
// Find in a classic data grid: the dialog TfCns_Localizar asks for a column, a match mode and a
// value; the grid's dataset cursor moves to the first matching row among the rows already
// loaded, and find-next continues from there. The column and mode last used per grid are kept
// in the find keys of "GraphicsSchemas.ini" (T_DBGridConfig::LocalizarPath).
//
// Two kinds open it: the menu kind below, made for a moment by the grid's context-menu item,
// whose first search stays silent when nothing matches; and the grid's find button
// (T_LinkSearchGridDB in T_ButtonGridLink.h), which lives with the grid, reports "Resultado não
// encontrado" and continues after the current row on a later find-next.

#include "core/TTipoComumEnums.h"
#include "data/dataset/TDataSetTypes.h"
#include "ui_vcl/dialogs/TModal.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

class TField;
class TPNButton;
class TPNComboBox;
class TPNEdit;
class TPNGrid;
class TPNLabel;
class TPNMaskEdit;
class TPNNumericEdit;

struct TFieldInfo {
    QString FieldName;
    QString Caption;
    TFieldType DataType = ftString;
    QString Mascara;
};

struct TResultLoc {
    QString Texto;
    QString Campo;
    TStringFiltro Modo = TStringFiltro::Contem;
    TFieldType Tipo = ftString;
};

class T_LocalizarUtils {
public:
    T_LocalizarUtils() = delete;

    static bool IsStringField(TFieldType pTipo);
    static bool IsIntegerField(TFieldType pTipo);
    static bool IsDecimalField(TFieldType pTipo);
    static bool IsDateField(TFieldType pTipo);
    static QString GetDateMask(const TField &pField);
};

class TfCns_Localizar : public TModal {
    Q_OBJECT
public:
    using TOnProximo = std::function<void(TfCns_Localizar *pDialogo, const TResultLoc &pResultado)>;

    TfCns_Localizar(QWidget *AOwner, const QList<TFieldInfo> &pCampos, int pUltimo,
        const QString &pSetaColuna, TStringFiltro pSetaFiltro, bool pConsultaPaginada);

    TOnProximo FOnProximo;
    const TResultLoc &Resultado() const { return FResultado; }

    TPNLabel *Lbl_Campo;
    TPNComboBox *CmbBox_FiltrarPor;
    TPNLabel *Lbl_TextTipoFiltro;
    TPNComboBox *CmbBox_TextTipo;
    TPNLabel *Lbl_ValorCampo;
    TPNEdit *Ed_TextValorCampo;
    TPNNumericEdit *NumEd_IntValorCampo;
    TPNMaskEdit *MskEd_FiltroComMascara;
    TPNButton *Btn_Localizar;
    TPNButton *Btn_Proximo;
    TPNLabel *Lbl_AvisoPaginacao;

    void FormShow(QObject *Sender) override;
    // Shows the value editor of the chosen column's type.
    void CmbBox_FiltrarPorChange();
    void MskEd_FiltroComMascaraExit();
    TResultLoc MontarResultado();
    void Btn_LocalizarClick();
    void Btn_ProximoClick();

private:
    void CriarControles();
    void TeclaPressionada(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    const TFieldInfo *CampoAtual() const;

    QList<TFieldInfo> FCampos;
    int FAtual = 0;
    TResultLoc FResultado;
    QString FSetaColuna;
    TStringFiltro FSetaFiltro;
    bool FConsultaPaginada;
};

namespace uT_LinkSearchGrid {

// The find action of one grid; never shown.
class T_LinkSearchGridDB {
public:
    // pTipoBotao: the behaviour of the grid's find button.
    explicit T_LinkSearchGridDB(TPNGrid *pGrid, bool pTipoBotao = false);

    QPointer<TPNGrid> FContentGrid;
    bool FTemBusca = false;
    bool FColunaSelecionada = false;

    // Opens the dialog, searches on confirmation and remembers the choice.
    void Click();
    void PrimeiraBusca(const TResultLoc &pResultado);
    void LocalizarProximo(const TResultLoc &pResultado);

private:
    void PrimeiraBuscaBotao(const TResultLoc &pResultado);
    QList<TFieldInfo> Campos() const;
    bool ConsultaPaginada() const;
    void GravarEscolha(const TResultLoc &pResultado) const;

    bool FTipoBotao;
};

} // namespace uT_LinkSearchGrid
