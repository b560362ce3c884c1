#pragma once
// Record links: the pencil beside a lookup field's caption that opens the screen editing the
// looked-up record, positioned on it. The screen is found by class name in the main window's
// registry (IMainFormMenus); a table or kind with no screen of this program ends the click
// silently.
//
// The shared table rows hold only the screens this program has (SYS_USUARIO, CADASTRO_GRUPO)
// and the CADASTRO row by kind; the program's own rows (T_DynamicLinkEspecifico) come first
// through the hook of T_DynamicLabelOpEsp.

#include "core/Rtl_Variant.h"
#include "core/TTipoComumEnums.h"
#include "data/dataset/TDataSet.h"
#include "platform/widgets/TPNControles.h"

#include <QPointer>

#include <functional>

using T_OperacaoCadastro = std::function<void(int pID, TTipoCadastro &pTipoCadastro)>;

// Opens every registered screen of that (upper-case) class name and positions it with
// pPosicionar. A restricted screen needs the super-administrator's confirmation first.
void AbrirTelaRegistrada(const QString &pTela, bool pExigeRegisterForm,
    const std::function<void(class IRegisterForm &pForm)> &pPosicionar);

class T_Validacao {
public:
    // Raises "Você não tem permissão para acessar esta tela!" for a restricted screen whose
    // confirmation is refused; true otherwise.
    static bool ValidaSuperAdmin(const QString &pForm);
};

class T_LinkDynamicLabel : public TPNLabel {
    Q_OBJECT
public:
    explicit T_LinkDynamicLabel(QWidget *AOwner = nullptr);

    TDataSet *DataSet() const { return FDataSet; }
    void SetDataSet(TDataSet *pDataSet) { FDataSet = pDataSet; }
    QString FieldName;
    QString LookupName;
    QString TableLookup;
    TTipoLookup TipoLookup = TTipoLookup::TpLk_Generico;
    TPNLabel *LLabel = nullptr;

    void Clicar();
    // The upper-case screen class name for the table and key; empty when none.
    QString RetornaFormulario(const QString &pTable, int pValue);

private:
    int ChaveAtual() const;
    bool Preparar(int &pChave);
    QString CampoTexto(const QString &pCampo) const;

    QPointer<TDataSet> FDataSet;
    bool FEntrada = false;
    bool FEntradaServico = false;
    Variant FValorTipo = Variant::Null();
};

// The link of a plain caption paired with a button edit holding the key.
class T_DynamicLabel : public TPNLabel {
    Q_OBJECT
public:
    explicit T_DynamicLabel(QWidget *AOwner = nullptr);

    TPNLabel *LLabel = nullptr;
    QPointer<TPNButtonEdit> BtnEdit;
    TRelDinamicoTipoLkp TipoLookup = TRelDinamicoTipoLkp::RelDinTpLkp_Apuracao;
    T_OperacaoCadastro FOperacaoCadastro;

    void Clicar();
    QString RetornaFormulario(const QString &pTexto);
    void RzBtnEdVisible(QObject *Sender);
    void RzBtnEdEnabled(QObject *Sender);

private:
    int FID = 0;
    Variant FValorTipo = Variant::Null();
};

// Places a record link at the right end of the caption it decorates, in its look.
void PosicionarLinkRegistro(TPNLabel *pLink, const QWidget *pRotulo);
// The factory the field binder calls for a lookup field's caption.
QObject *CriarLinkRegistro(QWidget *pLabel, TDataSet *pDataSet, const QString &pFieldKey,
    const QString &pLookupName, const QString &pTableLookup, TTipoLookup pTipo);
