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
#include "widgets/TPNControles.h"
#include "widgets/TPNIcones.h"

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

// The link of a data-aware caption paired with a data-aware button edit holding the key; the
// kind map without the program's own rows.
class T_DynamicLabelDb : public TPNLabel {
    Q_OBJECT
public:
    explicit T_DynamicLabelDb(QWidget *AOwner = nullptr);

    QPointer<TPNButtonEdit> BtnEdit;
    QPointer<QWidget> LLabel;
    TRelDinamicoTipoLkp TipoLookup = TRelDinamicoTipoLkp::RelDinTpLkp_Apuracao;

    void Clicar();
    QString RetornaFormulario(const QString &pTexto);

private:
    int FID = 0;
    Variant FValorTipo = Variant::Null();
};

// The simple code tables a lookup field can add a record to on the spot.
enum class TCadSimpTipoLkp : quint8 {
    TpLkp_RamoAtividade,
    TpLkp_Regiao,
    TpLkp_EmpresaGrupo,
    TpLkp_Funcao,
    TpLkp_Escola,
    TpLkp_SerieEscolar,
    TpLkp_ProdutoSubgrupo,
    TpLkp_CentroCusto,
    TpLkp_Operacao,
    TpLkp_OperacaoCredito,
    TpLkp_OperacaoDebito,
    TpLkp_TipoPagamento,
    TpLkp_PedidoSituacao,
    TpLkp_GrupoFiscal
};

// What the quick-add link needs of the quick-add catalogue and its dialog, which the lookup
// area installs (T_DynamicLabelDbAdd::InstalarCadastroSimplificado).
struct TCadastroSimplificadoEntrada {
    enum class TTipo : quint8 { Simples, MestreDetalhe, Tipo };
    QString Modulo;
    TTipo Tipo = TTipo::Simples;
    // The type value the dialog is opened with; empty when the entry has none.
    std::function<int()> ValorTipo;
};
struct TCadastroSimplificadoResultado {
    Variant Chave = Variant::Null();
    QString Codigo; // the cost-centre item's code
};
struct TCadastroSimplificado {
    std::function<TCadastroSimplificadoEntrada(TCadSimpTipoLkp pTipo)> Entrada;
    // Shows the dialog modally; true on OK with the new record in pResultado.
    std::function<bool(TCadSimpTipoLkp pTipo, int pValorTipo, TCadastroSimplificadoResultado &pResultado)>
        Executar;
};

// The plus beside a data-aware button edit: adds a record to a simple table and writes its key
// into the bound field.
class T_DynamicLabelDbAdd : public TPNLabel {
    Q_OBJECT
public:
    explicit T_DynamicLabelDbAdd(QWidget *AOwner = nullptr);

    QPointer<TPNButtonEdit> BtnEdit;
    QPointer<QWidget> LLabel;
    TCadSimpTipoLkp TipoLookup = TCadSimpTipoLkp::TpLkp_RamoAtividade;

    void Clicar();

    static void InstalarCadastroSimplificado(TCadastroSimplificado pCadastro);
    static bool CadastroSimplificadoInstalado();
};

// The common look of a link icon: one glyph, centred, hand cursor, an opaque background.
void AplicarVisualLink(TPNLabel *pLink, TPNIcone pIcone);
// Names the link after the control it decorates and lists it with that control's owner.
void RegistrarLinkNoDono(QWidget *pLink, QWidget *pDecorado, const QString &pSufixo);
// Makes pLink a child of the caption it decorates, placed by pPosicionar whenever the caption is
// sized: it moves and shows with the caption wherever a layout puts it. The caption keeps room at
// its right end for the links it shows, so its text never runs under them and a layout never
// narrows it below them. A caption that describes a value (no pCampo, or pCampo on its left)
// has its links just after its text, beside the value, however far a layout stretches it.
void AncorarNoRotulo(
    QWidget *pLink, QWidget *pRotulo, std::function<void()> pPosicionar, const QWidget *pCampo = nullptr);
// Every caption's links under pForm placed again by their caption's rule.
void ReposicionarLinksDosRotulos(QWidget *pForm);
// In the caption's own coordinates (pLink is its child): one pixel below its top, on its
// background, in front.
void PosicionarJuntoAoRotulo(QWidget *pLink, const QWidget *pRotulo, int pEsquerda, int pLargura, int pAltura);
// Places a record link at the right end of the caption it decorates, in its look.
void PosicionarLinkRegistro(TPNLabel *pLink, const QWidget *pRotulo);
// The quick-add plus sits one icon further left.
void PosicionarLinkAdicionar(TPNLabel *pLink, const QWidget *pRotulo);
// The factory the field binder calls for a lookup field's caption.
QObject *CriarLinkRegistro(QWidget *pLabel, TDataSet *pDataSet, const QString &pFieldKey,
    const QString &pLookupName, const QString &pTableLookup, TTipoLookup pTipo);
