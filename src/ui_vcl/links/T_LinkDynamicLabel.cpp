#include "ui_vcl/links/T_LinkDynamicLabel.h"

#include "access/TPN_ControleUsuario.h"
#include "access/TPN_Mensagem.h"
#include "core/IMainForm.h"
#include "core/Rtl_Format.h"
#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TBase.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TDataSet.h"
#include "widgets/TPNIcones.h"
#include "ui_vcl/T_DynamicLabelOpEsp.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_InterfaceTema.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QEvent>
#include <QScopedValueRollback>
#include <QStyle>

#include <algorithm>

namespace {

constexpr int kTagLinkRegistro = -703;
// A link's glyph in pixels, and the least it is shrunk to on a short caption.
constexpr int kTamanhoGlifo = 15;
constexpr int kMenorGlifo = 8;
const QStringList kTelasSuperAdmin = { QStringLiteral("TFCAD_CLASSIFICACAOFISCAL"),
    QStringLiteral("TFCAD_PRODUTOSERVICOLISTA"), QStringLiteral("TFCAD_CARTAOCREDENCIADORA"),
    QStringLiteral("TFCAD_LISTASERVICOSUBSERVICO") };

// The party flag of CADASTRO read through the record set's entity transaction.
bool CadastroMarcado(TDataSet *pDataSet, int pChave, const QString &pCampo)
{
    TBase *entidade = pDataSet ? qobject_cast<TBase *>(pDataSet->parent()) : nullptr;
    const Variant valor = TBaseDadosPadrao::BD()->GetLookup(Variant(pChave), QStringLiteral("ID"),
        QStringLiteral("CADASTRO"), pCampo, QString(), entidade ? entidade->Transaction() : nullptr, false);
    return !valor.IsNullOrEmpty() && valor.AsString() == QLatin1String("S");
}

QString TelaCadastro(TTipoLookup pTipo, bool pEntrada, bool pEntradaServico, const Variant &pValorTipo)
{
    switch (pTipo) {
    case TTipoLookup::TpLk_NotaFiscal:
    case TTipoLookup::TpLK_PedidoCadastro:
        return pEntrada ? QStringLiteral("TfCad_Fornecedor") : QStringLiteral("TfCad_Cliente");
    case TTipoLookup::TpLk_NotaServico:
        return pEntradaServico ? QStringLiteral("TfCad_Fornecedor") : QStringLiteral("TfCad_Cliente");
    case TTipoLookup::TpLk_Empresa:
        return QStringLiteral("TfCad_Empresa");
    case TTipoLookup::TpLk_Cliente:
        return QStringLiteral("TfCad_Cliente");
    case TTipoLookup::TpLk_Fornecedor:
        return QStringLiteral("TfCad_Fornecedor");
    case TTipoLookup::TpLk_Transportadora:
        return QStringLiteral("TfCad_Transportadora");
    case TTipoLookup::TpLk_Contabilidade:
        return QStringLiteral("TfCad_Contabilidade");
    case TTipoLookup::TpLk_Vendedor:
    case TTipoLookup::TpLk_Funcionario:
        return QStringLiteral("TfCad_Funcionario");
    case TTipoLookup::TpLk_Representante:
        return QStringLiteral("TfCad_Vendedor");
    case TTipoLookup::TpLk_Colaborador:
        return !pValorTipo.IsNullOrEmpty() && pValorTipo.AsInteger() == 0 ? QStringLiteral("TfCad_Fornecedor")
                                                                          : QStringLiteral("TfCad_Funcionario");
    default:
        return QString();
    }
}

bool HookDeu(QString &pResultado)
{
    return !pResultado.trimmed().isEmpty();
}

// The shared kind rows; only these two screens exist in this program.
QString TelaDoTipo(TRelDinamicoTipoLkp pTipo)
{
    switch (pTipo) {
    case TRelDinamicoTipoLkp::RelDinTpLkp_Usuario:
        return QStringLiteral("TFCAD_USUARIO");
    case TRelDinamicoTipoLkp::RelDinTpLkp_EmpresaGrupo:
        return QStringLiteral("TFCAD_EMPRESASGRUPO");
    default:
        return QString();
    }
}

// Positions the screen on the key typed in the edit; a text that is no number is reported as
// the conversion error it is, a screen's own refusal goes to the caller.
void PosicionarPeloTexto(QObject *pLink, IRegisterForm &pForm, const QString &pTexto, const Variant &pValorTipo)
{
    try {
        pForm.getRegistro(Rtl::StrToInt(pTexto.trimmed()), pValorTipo);
    } catch (const TExceptionValidacao &) {
        throw;
    } catch (const std::exception &erro) {
        TPN_Interface::ExceptionShow(pLink, erro);
    }
}

TCadastroSimplificado &CadastroSimplificado()
{
    static TCadastroSimplificado cadastro;
    return cadastro;
}

bool EmEdicao(const TDataSet *pDataSet)
{
    return pDataSet && (pDataSet->State() == dsInsert || pDataSet->State() == dsEdit);
}

void ExibirErros(QObject *pLink, const std::function<void()> &pAcao)
{
    try {
        pAcao();
    } catch (const std::exception &erro) {
        TPN_Interface::ExceptionShow(pLink, erro);
    }
}

} // namespace

bool T_Validacao::ValidaSuperAdmin(const QString &pForm)
{
    if (kTelasSuperAdmin.contains(pForm.toUpper()) && !TPN_ControleUsuario::PermissaoAdministrador())
        throw TExceptionValidacao(QStringLiteral("Você não tem permissão para acessar esta tela!"));
    return true;
}

void AbrirTelaRegistrada(const QString &pTela, bool pExigeRegisterForm,
    const std::function<void(IRegisterForm &pForm)> &pPosicionar)
{
    const QString tela = pTela.trimmed().toUpper();
    if (tela.isEmpty())
        return;
    T_Validacao::ValidaSuperAdmin(tela);
    IMainFormMenus *principal = IMainFormMenus::Instalado();
    if (!principal)
        return;
    // A copy: showing a screen may rebuild the menus.
    const TRecMenu entradas = principal->getRecMenu();
    for (const TMenuRec &entrada : entradas) {
        if (entrada.FormClass.toUpper() != tela || (pExigeRegisterForm && !entrada.RegisterForm))
            continue;
        QPointer<QObject> variavel;
        principal->ShowForm(variavel, entrada.FormClass);
        QObject *form = variavel.data();
        auto *registro = dynamic_cast<IRegisterForm *>(form);
        auto *janela = qobject_cast<QWidget *>(form);
        if (registro && janela && janela->isVisible())
            pPosicionar(*registro);
    }
}

// ---- T_LinkDynamicLabel ---------------------------------------------------------------------

T_LinkDynamicLabel::T_LinkDynamicLabel(QWidget *AOwner)
    : TPNLabel(AOwner)
{
    OnClick = [this](QObject *) { Clicar(); };
}

QString T_LinkDynamicLabel::CampoTexto(const QString &pCampo) const
{
    return FDataSet->FieldByName(pCampo).AsString();
}

int T_LinkDynamicLabel::ChaveAtual() const
{
    try {
        return FDataSet ? FDataSet->FieldByName(FieldName).AsInteger() : 0;
    } catch (const std::exception &) {
        return 0;
    }
}

bool T_LinkDynamicLabel::Preparar(int &pChave)
{
    bool temValor = false;
    try {
        temValor = FDataSet && !CampoTexto(FieldName).trimmed().isEmpty();
    } catch (const std::exception &) {
        temValor = false;
    }
    const QString tabela = TableLookup.section(QLatin1Char(' '), 0, 0).toUpper();
    try {
        switch (TipoLookup) {
        case TTipoLookup::TpLK_PedidoCadastro: {
            const int tipo = FDataSet->FieldByName(QStringLiteral("Lkp_Tipo_Pedido_Tipo")).AsInteger();
            FEntrada = tipo == 1 || tipo == 3;
            temValor = true;
            break;
        }
        case TTipoLookup::TpLk_NotaFiscal: {
            const bool entrada = CampoTexto(QStringLiteral("ENTRADA_SAIDA")) == QLatin1String("E");
            const int tipoPedido = FDataSet->FieldByName(QStringLiteral("FK_TIPO_PEDIDO")).AsInteger();
            FEntrada = entrada || tipoPedido == 25 || tipoPedido == 27;
            temValor = true;
            break;
        }
        case TTipoLookup::TpLk_NotaServico:
            FEntradaServico = FDataSet->FieldByName(QStringLiteral("TIPO_EMISSAO")).AsInteger() == 1;
            temValor = true;
            break;
        default:
            break;
        }
    } catch (const std::exception &) {
        temValor = false;
    }
    if (tabela == QLatin1String("ITEM_DESCRICAO") && FDataSet
        && FDataSet->FindField(QStringLiteral("FK_PRODUTO"))
        && !CampoTexto(QStringLiteral("FK_PRODUTO")).trimmed().isEmpty()) {
        FieldName = QStringLiteral("FK_PRODUTO");
        TableLookup = QStringLiteral("PRODUTO");
        pChave = ChaveAtual();
        temValor = true;
    }
    return temValor;
}

void T_LinkDynamicLabel::Clicar()
{
    FValorTipo = Variant::Null();
    int chave = ChaveAtual();
    if (!Preparar(chave))
        return;
    if (chave == 0)
        chave = ChaveAtual();
    const QString tela = RetornaFormulario(TableLookup, chave);
    AbrirTelaRegistrada(tela, true, [&](IRegisterForm &pForm) { pForm.getRegistro(chave, FValorTipo); });
}

QString T_LinkDynamicLabel::RetornaFormulario(const QString &pTable, int pValue)
{
    QString tabela = pTable.section(QLatin1Char(' '), 0, 0);
    // The party's kind is decided per click, so a later row starts again from the bound kind.
    TTipoLookup tipo = TipoLookup;
    if (tipo == TTipoLookup::TpLk_Funcionario && pValue != 0
        && !CadastroMarcado(FDataSet, pValue, QStringLiteral("CHK_FUNCIONARIO")))
        tipo = TTipoLookup::TpLk_Contabilidade;
    else if (tipo == TTipoLookup::TpLk_Colaborador)
        FValorTipo = Variant(
            pValue == 0 || CadastroMarcado(FDataSet, pValue, QStringLiteral("CHK_FUNCIONARIO")) ? 1 : 0);
    else if (tipo == TTipoLookup::TpLk_Cliente || tipo == TTipoLookup::TpLk_Fornecedor)
        tipo = CadastroMarcado(FDataSet, pValue, QStringLiteral("CHK_FORNECEDOR")) ? TTipoLookup::TpLk_Fornecedor
                                                                                   : TTipoLookup::TpLk_Cliente;
    QString resultado;
    if (T_DynamicLabelOpEsp *especial = T_DynamicLabelOpEsp::Instancia();
        especial && especial->FOnLinkDynamicLabel) {
        int valor = pValue;
        especial->FOnLinkDynamicLabel(tipo, tabela, valor, resultado);
        if (HookDeu(resultado))
            return resultado.trimmed().toUpper();
    }
    const QString nome = tabela.toUpper();
    if (nome == QLatin1String("SYS_USUARIO"))
        resultado = QStringLiteral("TfCad_Usuario");
    else if (nome == QLatin1String("CADASTRO_GRUPO"))
        resultado = QStringLiteral("TFCad_EmpresasGrupo");
    else if (nome == QLatin1String("CADASTRO"))
        resultado = TelaCadastro(tipo, FEntrada, FEntradaServico, FValorTipo);
    return resultado.toUpper();
}

// ---- T_DynamicLabel -------------------------------------------------------------------------

T_DynamicLabel::T_DynamicLabel(QWidget *AOwner)
    : TPNLabel(AOwner)
{
    OnClick = [this](QObject *) { Clicar(); };
}

void T_DynamicLabel::RzBtnEdVisible(QObject *)
{
    if (BtnEdit)
        setVisible(BtnEdit->isVisible());
}

void T_DynamicLabel::RzBtnEdEnabled(QObject *)
{
    if (BtnEdit)
        setEnabled(BtnEdit->isEnabled());
}

QString T_DynamicLabel::RetornaFormulario(const QString &pTexto)
{
    FValorTipo = Variant::Null();
    int valor = Rtl::StrToIntDef(pTexto.trimmed(), 0);
    QString resultado;
    if (T_DynamicLabelOpEsp *especial = T_DynamicLabelOpEsp::Instancia(); especial && especial->FOnDynamicLabel) {
        QString texto = pTexto;
        TRelDinamicoTipoLkp tipo = TipoLookup;
        especial->FOnDynamicLabel(tipo, texto, valor, resultado);
        if (HookDeu(resultado))
            return resultado.trimmed().toUpper();
    }
    return TelaDoTipo(TipoLookup);
}

void T_DynamicLabel::Clicar()
{
    if (!BtnEdit)
        return;
    const QString texto = BtnEdit->text();
    FID = Rtl::StrToIntDef(texto.trimmed(), 0);
    if (texto.trimmed().isEmpty())
        return;
    const QString tela = RetornaFormulario(texto);
    AbrirTelaRegistrada(
        tela, true, [&](IRegisterForm &pForm) { PosicionarPeloTexto(this, pForm, texto, FValorTipo); });
}

// ---- T_DynamicLabelDb -----------------------------------------------------------------------

T_DynamicLabelDb::T_DynamicLabelDb(QWidget *AOwner)
    : TPNLabel(AOwner)
{
    OnClick = [this](QObject *) { ExibirErros(this, [this] { Clicar(); }); };
}

QString T_DynamicLabelDb::RetornaFormulario(const QString &pTexto)
{
    FValorTipo = Variant::Null();
    FID = Rtl::StrToIntDef(pTexto.trimmed(), 0);
    return TelaDoTipo(TipoLookup);
}

void T_DynamicLabelDb::Clicar()
{
    if (!BtnEdit)
        return;
    const QString texto = BtnEdit->text();
    const QString tela = RetornaFormulario(texto);
    AbrirTelaRegistrada(
        tela, false, [&](IRegisterForm &pForm) { PosicionarPeloTexto(this, pForm, texto, FValorTipo); });
}

// ---- T_DynamicLabelDbAdd --------------------------------------------------------------------

T_DynamicLabelDbAdd::T_DynamicLabelDbAdd(QWidget *AOwner)
    : TPNLabel(AOwner)
{
    OnClick = [this](QObject *) { ExibirErros(this, [this] { Clicar(); }); };
}

void T_DynamicLabelDbAdd::InstalarCadastroSimplificado(TCadastroSimplificado pCadastro)
{
    CadastroSimplificado() = std::move(pCadastro);
}

bool T_DynamicLabelDbAdd::CadastroSimplificadoInstalado()
{
    return CadastroSimplificado().Entrada && CadastroSimplificado().Executar;
}

void T_DynamicLabelDbAdd::Clicar()
{
    const TPNFieldDataLink *dados = BtnEdit ? TPNFieldDataLink::De(BtnEdit) : nullptr;
    if (!EmEdicao(dados ? dados->DataSet() : nullptr)) {
        TPN_Mensagem::Toast(
            QStringLiteral("Para abrir o cadastro simplificado, é necessário que a tela esteja em modo edição!"));
        return;
    }
    if (!CadastroSimplificadoInstalado())
        return;
    const TCadastroSimplificadoEntrada entrada = CadastroSimplificado().Entrada(TipoLookup);
    if (!TPN_ControleUsuario::Permissao(TPN_ControleUsuario::ProcuraModulo(entrada.Modulo)))
        throw Exception(QStringLiteral("Usuário sem permissão para acessar a tela!"));
    const int valorTipo = entrada.ValorTipo ? entrada.ValorTipo() : 0;
    using TTipo = TCadastroSimplificadoEntrada::TTipo;
    if (entrada.ValorTipo
        && ((entrada.Tipo == TTipo::MestreDetalhe && valorTipo == 0) || (entrada.Tipo == TTipo::Tipo && valorTipo == 255))) {
        TPN_Mensagem::Toast(QStringLiteral("Não é possível abrir o cadastro para este tipo!"));
        return;
    }
    if (TipoLookup == TCadSimpTipoLkp::TpLkp_GrupoFiscal && !TPN_ControleUsuario::PermissaoAdministrador())
        throw TExceptionValidacao(QStringLiteral("Você não tem permissão para acessar este formulario!"));
    TCadastroSimplificadoResultado resultado;
    if (!CadastroSimplificado().Executar(TipoLookup, valorTipo, resultado))
        return;
    // The screen may have been closed or rebound while the dialog was open.
    dados = BtnEdit ? TPNFieldDataLink::De(BtnEdit) : nullptr;
    TField *campo = dados && dados->DataSet() ? dados->DataSet()->FindField(dados->FieldName()) : nullptr;
    if (!campo)
        return;
    if (TipoLookup == TCadSimpTipoLkp::TpLkp_CentroCusto)
        campo->SetAsString(resultado.Codigo);
    else
        campo->SetAsInteger(resultado.Chave.AsInteger());
}

// ---- look, placement and factory ------------------------------------------------------------

void AplicarVisualLink(TPNLabel *pLink, TPNIcone pIcone)
{
    const TPNGlifo glifo = TPNIcones::Glifo(pIcone);
    QFont fonte(glifo.Familia);
    fonte.setPixelSize(kTamanhoGlifo);
    pLink->setFont(fonte);
    TPN_Tema::MarcarFonteDeIcone(pLink);
    pLink->setText(QString(glifo.Codigo));
    pLink->setAlignment(Qt::AlignCenter);
    pLink->setCursor(Qt::PointingHandCursor);
    pLink->setAutoFillBackground(true);
}

void RegistrarLinkNoDono(QWidget *pLink, QWidget *pDecorado, const QString &pSufixo)
{
    pLink->setObjectName(pDecorado->objectName() + pSufixo);
    if (TPNComponentOwner *dono = ComponentOwner(pDecorado))
        dono->InsertComponent(pLink);
}

namespace {

// The links anchored on one caption, as its children: each placed by its own rule on every
// resize of the caption, and the caption's right margin kept as wide as the room its shown
// links take, so that its text stops before them and a layout never narrows it below them.
// The rules place the links at the caption's right end; a caption that describes the value of
// a field on its left (a lookup's description, stretched along its row) has them brought back
// to just after its text, beside the field, and they follow the text as it changes.
class TLinksDoRotulo : public QObject {
public:
    explicit TLinksDoRotulo(QWidget *pRotulo)
        : QObject(pRotulo)
        , FRotulo(pRotulo)
        , FMargemDireita(pRotulo->contentsMargins().right())
    {
        setObjectName(kNomeLinksDoRotulo);
        pRotulo->installEventFilter(this);
    }

    static inline const QString kNomeLinksDoRotulo = QStringLiteral("PNLinksDoRotulo");

    static TLinksDoRotulo *De(QWidget *pRotulo)
    {
        auto *links = pRotulo->findChild<TLinksDoRotulo *>(kNomeLinksDoRotulo, Qt::FindDirectChildrenOnly);
        return links ? links : new TLinksDoRotulo(pRotulo);
    }

    void Adicionar(QWidget *pLink, std::function<void()> pPosicionar, const QWidget *pCampo)
    {
        pLink->installEventFilter(this);
        if (pCampo && pCampo != FCampo) {
            FCampo = pCampo;
            // A layout may place the field after the caption: its side is known only then.
            const_cast<QWidget *>(pCampo)->installEventFilter(this);
        }
        FLinks.append({ pLink, std::move(pPosicionar) });
        Posicionar();
    }

    // Each link by its rule, the room kept, then the links brought back beside the text.
    void Posicionar()
    {
        // A new contents margin sends the caption a resize of its own, which would shift the links twice.
        if (FPosicionando)
            return;
        const QScopedValueRollback<bool> posicionando(FPosicionando, true);
        for (const TLink &link : std::as_const(FLinks))
            if (link.Link)
                link.Posicionar();
        FEspaco = ReservarEspaco();
        FFimAplicado = FimDosLinks(FEspaco);
        const int recuo = qMin(FRotulo->width() - FFimAplicado, FRotulo->width() - FEspaco);
        if (recuo > 0)
            for (const TLink &link : std::as_const(FLinks))
                if (link.Link)
                    link.Link->move(link.Link->x() - recuo, link.Link->y());
    }

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override
    {
        const QEvent::Type tipo = pEvento->type();
        if ((pObjeto == FRotulo && tipo == QEvent::Resize)
            || (pObjeto == FCampo && (tipo == QEvent::Move || tipo == QEvent::Resize)))
            Posicionar();
        else if (pObjeto == FRotulo && tipo == QEvent::Paint && FimDosLinks(FEspaco) != FFimAplicado)
            // A caption has no signal for a new text, nor for its field placed by a layout after
            // it; it is painted with both before it shows.
            Posicionar();
        else if (pObjeto != FRotulo && (tipo == QEvent::ShowToParent || tipo == QEvent::HideToParent))
            Posicionar();
        return QObject::eventFilter(pObjeto, pEvento);
    }

private:
    struct TLink {
        QPointer<QWidget> Link;
        std::function<void()> Posicionar;
    };

    // Links sit at fixed distances from the caption's right end, so the room they take does not
    // depend on the caption's width.
    int ReservarEspaco()
    {
        int esquerda = FRotulo->width();
        for (const TLink &link : std::as_const(FLinks))
            if (link.Link && !link.Link->isHidden())
                esquerda = qMin(esquerda, link.Link->x());
        const int espaco = FRotulo->width() - esquerda;
        QMargins margens = FRotulo->contentsMargins();
        margens.setRight(FMargemDireita + espaco);
        FRotulo->setContentsMargins(margens);
        return espaco;
    }

    // Where the links end: the caption's right end, or just after its text when it describes
    // the value of a field on its left.
    int FimDosLinks(int pEspaco) const
    {
        const auto *rotulo = qobject_cast<const QLabel *>(FRotulo);
        if (!rotulo || !DescreveCampoAEsquerda() || rotulo->wordWrap() || Qt::mightBeRichText(rotulo->text()))
            return FRotulo->width();
        const QRect conteudo = rotulo->contentsRect();
        const int fimDoTexto = rotulo->text().isEmpty()
            ? conteudo.left()
            : rotulo->style()
                      ->itemTextRect(rotulo->fontMetrics(), conteudo, int(rotulo->alignment()), true, rotulo->text())
                      .right()
                + 1 + kFolgaDoTexto;
        return qMin(FRotulo->width(), fimDoTexto + pEspaco);
    }

    // No field named (a bound description), or the field ends before the caption starts on its row.
    bool DescreveCampoAEsquerda() const
    {
        if (!FCampo)
            return true;
        const QWidget *janela = FRotulo->window();
        if (FCampo->window() != janela)
            return false;
        const QRect campo(FCampo->mapTo(janela, QPoint(0, 0)), FCampo->size());
        const QRect rotulo(FRotulo->mapTo(janela, QPoint(0, 0)), FRotulo->size());
        return campo.right() <= rotulo.left() + 2 && campo.top() < rotulo.bottom() && rotulo.top() < campo.bottom();
    }

    static constexpr int kFolgaDoTexto = 4;
    QWidget *FRotulo;
    QPointer<const QWidget> FCampo;
    int FMargemDireita;
    int FEspaco = 0;
    int FFimAplicado = -1;
    bool FPosicionando = false;
    QList<TLink> FLinks;
};

} // namespace

void AncorarNoRotulo(QWidget *pLink, QWidget *pRotulo, std::function<void()> pPosicionar, const QWidget *pCampo)
{
    pLink->setParent(pRotulo);
    TLinksDoRotulo::De(pRotulo)->Adicionar(pLink, std::move(pPosicionar), pCampo);
    pLink->show();
}

void ReposicionarLinksDosRotulos(QWidget *pForm)
{
    // Known by name: the anchor has no meta-object of its own to be cast to.
    for (QObject *links : pForm->findChildren<QObject *>(TLinksDoRotulo::kNomeLinksDoRotulo))
        static_cast<TLinksDoRotulo *>(links)->Posicionar();
}

void PosicionarJuntoAoRotulo(QWidget *pLink, const QWidget *pRotulo, int pEsquerda, int pLargura, int pAltura)
{
    pLink->setGeometry(pEsquerda, 1, pLargura, pAltura);
    // The glyph is as large as the part of the link inside its caption lets it show whole, up to
    // its own size (its faint edge may pass by a pixel).
    if (auto *icone = qobject_cast<QLabel *>(pLink); icone && !icone->text().isEmpty()) {
        const QSize visivel(std::min(pLargura, pRotulo->width() - pEsquerda), pAltura);
        QFont fonte = icone->font();
        fonte.setPixelSize(kTamanhoGlifo);
        const auto cabe = [&] {
            const QSize tinta = QFontMetrics(fonte).tightBoundingRect(icone->text()).size() - QSize(1, 1);
            return tinta.width() <= visivel.width() - (pLargura - visivel.width())
                && tinta.height() <= visivel.height();
        };
        for (int tamanho = kTamanhoGlifo; tamanho > kMenorGlifo && !cabe();)
            fonte.setPixelSize(--tamanho);
        icone->setFont(fonte);
    }
    QPalette paleta = pLink->palette();
    paleta.setColor(QPalette::Window, pRotulo->palette().color(QPalette::Window));
    pLink->setPalette(paleta);
    pLink->raise();
}

void PosicionarLinkRegistro(TPNLabel *pLink, const QWidget *pRotulo)
{
    const QRect r = pRotulo->rect();
    PosicionarJuntoAoRotulo(pLink, pRotulo, r.width() - r.height() + 1, r.height(), r.height() - 2);
}

void PosicionarLinkAdicionar(TPNLabel *pLink, const QWidget *pRotulo)
{
    const QRect r = pRotulo->rect();
    PosicionarJuntoAoRotulo(pLink, pRotulo, r.width() - 2 * r.height() + 1, r.height(), r.height() - 2);
}

QObject *CriarLinkRegistro(QWidget *pLabel, TDataSet *pDataSet, const QString &pFieldKey,
    const QString &pLookupName, const QString &pTableLookup, TTipoLookup pTipo)
{
    auto *link = new T_LinkDynamicLabel(pLabel);
    RegistrarLinkNoDono(link, pLabel, QStringLiteral("_LINK"));
    link->SetTag(kTagLinkRegistro);
    link->SetDataSet(pDataSet);
    link->FieldName = pFieldKey;
    link->LookupName = pLookupName;
    link->TableLookup = pTableLookup;
    link->TipoLookup = pTipo;
    link->LLabel = qobject_cast<TPNLabel *>(pLabel);
    AplicarVisualLink(link, TPNIcone::Lapis);
    AncorarNoRotulo(link, pLabel, [link, pLabel] { PosicionarLinkRegistro(link, pLabel); });
    return link;
}
