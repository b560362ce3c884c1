// The editor's life cycle, the stored layouts and their application when a screen opens.

#include "ui_vcl/layout/T_ManipulaLayout.h"

#include "access/TPN_ControleUsuario.h"
#include "access/TPN_Mensagem.h"
#include "access/T_ModulosSistema.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/Rtl_Format.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TInstallSettings.h"
#include "core/TMensagemDaCausa.h"
#include "core/TPN_Geral.h"
#include "core/TPN_Validacao.h"
#include "data/TAbsDataBase.h"
#include "data/TBaseDadosPadrao.h"
#include "widgets/TPNAlinhamento.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNForm.h"
#include "widgets/TPNIcones.h"
#include "ui_vcl/grids/TMultiSelect.h"
#include "ui_vcl/layout/TGroupBoxDinamico.h"
#include "ui_vcl/layout/T_ManipulaLayout_Controles.h"
#include "ui_vcl/layout/TfOtr_ManipulaLayoutBotoes.h"
#include "ui_vcl/layout/TfOtr_ManipulaLayoutRemovidos.h"
#include "ui_vcl/links/T_LinkPhoneLabel.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"

#include <QEvent>
#include <QScopeGuard>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <optional>

using namespace ManipulaLayout;

namespace {

constexpr int kIntervaloInicio = 1500;
constexpr int kTamanhoIdentificador = 50;
const QLatin1String kTabela("SYS_MANIPULA_CAMPOS");
const QLatin1String kModuloEdicao("Func_ManipulaCampos");

// The screens where the result of the report rules is final, whatever the catalogue holds.
const char *const kFormsSemVerificacao[] = { "fRel_EtiquetaPedidoVolume", "fRel_EtiquetaNotaFiscalVolume",
    "fRel_ETQBalanca", "fRel_ETQnfe", "fRel_EtiquetaPromocao", "fRel_EtiquetasMostruario", "fRel_CodBarra",
    "fRel_CompraPedidoLote", "TfOtr_ConfiguracaoReplicador", "fRel_VendasGeral", "fRel_ProdutosVendidos",
    "fRel_VendaPDV", "fRel_NotaFiscal" };

QSet<const T_ManipulaLayout *> &EditoresEditando()
{
    static QSet<const T_ManipulaLayout *> editores;
    return editores;
}

// The identifiers of the stored rows, read once per connection: a connection to another
// database (or the same one again) reads them afresh.
std::optional<QStringList> &Identificadores()
{
    static std::optional<QStringList> identificadores;
    return identificadores;
}

void VigiarConexao(TAbsDataBase *pBase)
{
    static QSet<TAbsDataBase *> vigiadas;
    if (vigiadas.contains(pBase))
        return;
    vigiadas.insert(pBase);
    pBase->AddOnConectAfter([](TAbsDataBase *) { Identificadores().reset(); });
}

QStringList &ListaIdentificadores()
{
    TAbsDataBase *base = TBaseDadosPadrao::BD();
    VigiarConexao(base);
    std::optional<QStringList> &lista = Identificadores();
    if (!lista) {
        const Variant todos = base->GetLookup(Variant(1), QStringLiteral("1"), kTabela,
            QStringLiteral("list(IDENTIFICADOR_FORM,'|')"), QString(), nullptr, false);
        lista = todos.IsNullOrEmpty() ? QStringList() : todos.AsString().split(QLatin1Char('|'));
    }
    return *lista;
}

TValoresIniciais ValoresIniciais()
{
    TDadosGerais &dados = TDadosGerais::getInstance();
    TValoresIniciais valores;
    valores.EmpresaId = dados.EmpresaID();
    valores.UsuarioId = dados.UsuarioAtual().ID;
    if (dados.UsuarioAtual().Vendedor && !dados.UsuarioAtual().Funcionario.IsNullOrEmpty())
        valores.FuncionarioId = dados.UsuarioAtual().Funcionario.AsInteger();
    valores.ClienteId = GSysCfg().Geral.CfgDefault().ClienteId;
    return valores;
}

// The installation's customer id and the customers whose screens get no layout editing
// ("LAYOUT_CLIENTE_ID"; "LAYOUT_CLIENTES_SEM_EDICAO", ids separated by commas, none by default).
bool ClienteSemEdicao()
{
    const QString cliente = TInstallSettings::Get(QStringLiteral("LAYOUT_CLIENTE_ID"), QString()).trimmed();
    if (cliente.isEmpty())
        return false;
    const QStringList semEdicao
        = TInstallSettings::Get(QStringLiteral("LAYOUT_CLIENTES_SEM_EDICAO"), QString())
              .split(QLatin1Char(','));
    return std::any_of(
        semEdicao.cbegin(), semEdicao.cend(), [&](const QString &pId) { return pId.trimmed() == cliente; });
}

void MostrarFalhaPreenchimento(const std::exception &pErro)
{
    TPN_Mensagem::Toast(
        QStringLiteral("Ocorreu um erro ao preencher o componente:") + QString::fromUtf8(pErro.what()));
}

void ChamarOnExit(QWidget *pControle)
{
    if (auto *foco = dynamic_cast<TPNFoco *>(pControle); foco && foco->OnExit)
        foco->OnExit(pControle);
}

void PreencherMultiSelect(TMultiSelect *pPicker, const QString &pValor)
{
    for (const QString &parte : pValor.split(QLatin1Char(','))) {
        pPicker->EdPesquisa()->setText(parte.trimmed());
        if (pPicker->edtOnKeyDown) {
            quint16 tecla = 13;
            pPicker->edtOnKeyDown(pPicker->EdPesquisa(), tecla, Qt::NoModifier);
        }
    }
}

} // namespace

T_ManipulaLayout::T_ManipulaLayout(QObject *pOwner, TPNForm *pFormPai, const QStringList &pObrigatorios,
    const QString &pFileName, bool pShowValorDefault)
    : QObject(pOwner)
    , FFileName(pFileName)
    , FTimerShow(new QTimer(this))
    , FListaObrigatorios(pObrigatorios)
    , FFormPai(pFormPai)
{
    if (FFileName.isEmpty()) {
        const QObject *dono = ComponentOwnerObject(pFormPai);
        FFileName = QStringLiteral("FS_") + pFormPai->objectName()
            + (dono ? QString::fromLatin1(dono->metaObject()->className()) : QString());
    }
    FTimerShow->setSingleShot(true);
    FTimerShow->setInterval(kIntervaloInicio);
    connect(FTimerShow, &QTimer::timeout, this, [this] {
        ExecutarProtegido(FFormPai, [this] {
            if (!FInicializado)
                Resetar();
        });
    });
    FTimerShow->start();
    pFormPai->installEventFilter(this);

    FListaRemoveForm = new TfOtr_ManipulaLayoutRemovidos(pFormPai);
    FListaRemoveForm->Exibir = [this](QObject *pComponent) { Exibir(pComponent); };
    FEditModal = new TfOtr_ManipulaLayoutBotoes(pFormPai, pShowValorDefault);
    const auto ligar = [this](TNotifyEvent &pEvento, void (T_ManipulaLayout::*pAcao)()) {
        pEvento = [this, pAcao](
                      QObject *Sender) { ExecutarProtegido(Sender, [this, pAcao] { (this->*pAcao)(); }); };
    };
    ligar(FEditModal->onRemover, &T_ManipulaLayout::Remover);
    ligar(FEditModal->onListaRemove, &T_ManipulaLayout::ListaRemove);
    ligar(FEditModal->onRestaura, &T_ManipulaLayout::Restaurar);
    ligar(FEditModal->onGravar, &T_ManipulaLayout::Gravar);
    ligar(FEditModal->onCancelar, &T_ManipulaLayout::Cancelar);
    ligar(FEditModal->onExitTabOrder, &T_ManipulaLayout::ExitTabOrder);
    ligar(FEditModal->onExitValorInicial, &T_ManipulaLayout::ExitValorInicial);
    ligar(FEditModal->onEnabled, &T_ManipulaLayout::AlterarEnabled);
}

T_ManipulaLayout::~T_ManipulaLayout()
{
    SetEditando(false);
    delete FEditModal.data();
    delete FListaRemoveForm.data();
    for (TPNShape *handle :
        { FShapeEsquerda.data(), FShapeDireita.data(), FShapeTop.data(), FShapeBottom.data() })
        delete handle;
}

QString T_ManipulaLayout::IdentificadorPadrao(const QString &pClasse)
{
    return QString(QStringLiteral("FS_") + pClasse).left(kTamanhoIdentificador);
}

QString T_ManipulaLayout::IdentificadorDaTela(const TPNForm *pForm)
{
    const QString nome = pForm->objectName();
    return IdentificadorPadrao(nome.toUpper().contains(QLatin1String("IFSYSRELATORIO_"))
            ? nome
            : QString::fromLatin1(pForm->metaObject()->className()));
}

bool T_ManipulaLayout::AlgumEditando()
{
    return !EditoresEditando().isEmpty();
}

void T_ManipulaLayout::SetEditando(bool pEditando)
{
    FEditando = pEditando;
    if (pEditando)
        EditoresEditando().insert(this);
    else
        EditoresEditando().remove(this);
    TPN_Geral::SetManipulandoCampos(AlgumEditando());
}

TfOtr_ManipulaLayoutBotoes *T_ManipulaLayout::EditModal() const
{
    return FEditModal;
}

TfOtr_ManipulaLayoutRemovidos *T_ManipulaLayout::ListaRemoveForm() const
{
    return FListaRemoveForm;
}

TPNShape *T_ManipulaLayout::ShapeEsquerda() const
{
    return FShapeEsquerda;
}

TPNShape *T_ManipulaLayout::ShapeDireita() const
{
    return FShapeDireita;
}

TPNShape *T_ManipulaLayout::ShapeTop() const
{
    return FShapeTop;
}

TPNShape *T_ManipulaLayout::ShapeBottom() const
{
    return FShapeBottom;
}

QList<QWidget *> T_ManipulaLayout::ListaInvisivel() const
{
    QList<QWidget *> lista;
    for (const QPointer<QWidget> &controle : FListaInvisivel)
        if (controle)
            lista << controle.data();
    return lista;
}

QList<QObject *> T_ManipulaLayout::ComponentesDoForm() const
{
    return FFormPai ? FFormPai->Components() : QList<QObject *>();
}

bool T_ManipulaLayout::HabilitaEditar(TPNForm *pForm)
{
    const QString classe = QString::fromLatin1(pForm->metaObject()->className()).toUpper();
    const QString nome = pForm->objectName().toUpper();
    bool resultado = classe.contains(QLatin1String("TFREL"))
        || nome.contains(QLatin1String("IFSYSRELATORIO_"))
        || classe.contains(QLatin1String("TFMEDIACONDICAOPGTO"));
    if (classe.contains(QLatin1String("TFREL_VISUALIZADOR")))
        resultado = false;
    const bool final = std::any_of(std::begin(kFormsSemVerificacao), std::end(kFormsSemVerificacao),
        [&](const char *pNome) { return pForm->objectName() == QLatin1String(pNome); });
    if (!final)
        resultado = resultado && TPN_ControleUsuario::ModuloExiste(kModuloEdicao, T_ModulosSistema::Modulos())
            && !ClienteSemEdicao();
    return resultado && !pForm->FindComponent(QStringLiteral("Manpl_Layout"));
}

void T_ManipulaLayout::InicializarForm(TPNForm *pFormPai)
{
    if (!HabilitaEditar(pFormPai))
        return;
    auto *painel = pFormPai->Criar<TPNPanel>(QStringLiteral("Pnl_ConfigAdicional"));
    painel->setFixedHeight(21);
    Alinhar(painel, TAlign::alBottom, QMargins(0, 0, 0, 0));
    auto *botao = pFormPai->Criar<TPNButton>(QStringLiteral("Btn_ConfigAdicional"), painel);
    const TPNGlifo glifo = TPNIcones::Glifo(TPNIcone::Lapis);
    QFont fonte(glifo.Familia);
    fonte.setPointSize(11);
    botao->setFont(fonte);
    botao->setText(QString(glifo.Codigo));
    botao->SetTag(-701);
    botao->setFixedSize(21, 21);
    Alinhar(botao, TAlign::alRight);

    auto *editor = new T_ManipulaLayout(pFormPai, pFormPai, {}, IdentificadorDaTela(pFormPai), true);
    editor->setObjectName(QStringLiteral("Manpl_Layout"));
    pFormPai->InsertComponent(editor);
    botao->OnClick
        = [editor](QObject *Sender) { ExecutarProtegido(Sender, [&] { editor->EditarClick(Sender); }); };
    editor->Resetar();
    TPN_Interface::SetupInterface(botao);
    TPN_Interface::SetupInterface(painel);
}

bool T_ManipulaLayout::PossuiSchema(const QString &pIdentificador)
{
    return ListaIdentificadores().contains(pIdentificador);
}

void T_ManipulaLayout::CarregarSchema()
{
    FJson = TJson::array();
    if (!PossuiSchema(FFileName))
        return;
    const Variant texto = TBaseDadosPadrao::BD()->GetLookup(Variant(FFileName),
        QStringLiteral("IDENTIFICADOR_FORM"), kTabela, QStringLiteral("SCHEMAS"), QString(), nullptr, false);
    if (texto.IsNullOrEmpty())
        return;
    TJson lido;
    try {
        lido = TJson::parse(texto.AsString().toStdString());
    } catch (const TJson::parse_error &erro) {
        throw EConvertError(QStringLiteral("O layout gravado da tela \"%1\" não é um JSON válido: %2")
                                .arg(FFileName, QString::fromUtf8(erro.what())));
    }
    // Only a list of controls is a layout; an empty one, or anything else, counts as none.
    if (lido.is_array() && !lido.empty())
        FJson = std::move(lido);
}

void T_ManipulaLayout::SalvarSchema()
{
    TAbsDataBase *base = TBaseDadosPadrao::BD();
    const QString texto = QString::fromStdString(FJson.dump(2));
    const Variant id = base->GetLookup(Variant(FFileName), QStringLiteral("IDENTIFICADOR_FORM"), kTabela,
        QStringLiteral("ID"), QString(), nullptr, false);
    if (id.IsNullOrEmpty()) {
        const int novo = base->GetAutoIncrement(QStringLiteral("GEN_SYS_MANIPULA_CAMPOS"));
        base->ExecuteSQL(nullptr,
            QStringLiteral("INSERT INTO SYS_MANIPULA_CAMPOS (ID,IDENTIFICADOR_FORM,SCHEMAS) "
                           "values(:ID,:IDENTIFICADOR,:SCHEMAS);"),
            { Variant(novo), Variant(FFileName), Variant(texto) });
        if (!PossuiSchema(FFileName))
            ListaIdentificadores() << FFileName;
        return;
    }
    base->ExecuteSQL(nullptr,
        QStringLiteral("UPDATE SYS_MANIPULA_CAMPOS SET SCHEMAS = :SCHEMAS WHERE ID = :ID;"),
        { Variant(texto), id });
}

void T_ManipulaLayout::ExcluirSchema()
{
    TBaseDadosPadrao::BD()->ExecuteSQL(nullptr,
        QStringLiteral("DELETE FROM SYS_MANIPULA_CAMPOS WHERE IDENTIFICADOR_FORM = :IDENTIFICADOR ;"),
        { Variant(FFileName) });
    ListaIdentificadores().removeAll(FFileName);
}

void T_ManipulaLayout::Resetar()
{
    if (!FFormPai)
        return;
    CriarHandles();
    FListaInvisivel.clear();
    FListaComponents.clear();
    FOrdemRegistro.clear();
    FListaRemoveForm->SetListaComponentes({});
    InstalarHooks();
    NomearSemNome();
    AplicarSchema();
    FInicializado = true;
    FixAllIconPosition(FFormPai);
}

void T_ManipulaLayout::AplicarSchema()
{
    CarregarSchema();
    QList<TRecordTabOrder> ordens;
    // The tab positions are given in ascending order, also when an element fails.
    const auto aplicarOrdens = qScopeGuard([&] { AplicarOrdens(ordens); });
    const TValoresIniciais valores = ValoresIniciais();
    for (const TJson &elemento : FJson)
        if (elemento.is_object())
            AplicarElemento(elemento, valores, ordens);
}

void T_ManipulaLayout::AplicarOrdens(QList<TRecordTabOrder> &pOrdens)
{
    std::stable_sort(pOrdens.begin(), pOrdens.end(),
        [](const TRecordTabOrder &a, const TRecordTabOrder &b) { return a.TabOrder < b.TabOrder; });
    for (const TRecordTabOrder &ordem : pOrdens)
        if (ordem.Component)
            SetTabOrder(ordem.Component, ordem.TabOrder);
}

QWidget *T_ManipulaLayout::ControlePorNome(const QString &pNome) const
{
    if (pNome.isEmpty())
        return nullptr;
    // Component names of stored layouts match exactly, letter case included.
    for (QObject *componente : ComponentesDoForm())
        if (componente->isWidgetType() && componente->objectName() == pNome)
            return static_cast<QWidget *>(componente);
    return nullptr;
}

void T_ManipulaLayout::AplicarElemento(
    const TJson &pElemento, const TValoresIniciais &pValores, QList<TRecordTabOrder> &pOrdens)
{
    QString valor;
    try {
        valor = TPN_Validacao::ConverteValorInicial(Texto(pElemento, "DEFAULT_VALUE"), pValores);
    } catch (const Exception &erro) {
        MostrarFalhaPreenchimento(erro);
    }
    QWidget *controle = ControlePorNome(Texto(pElemento, "NOME"));
    if (!controle)
        return;
    if (!valor.isEmpty())
        AplicarValorInicial(controle, valor);

    FFormPai->setUpdatesEnabled(false);
    auto *grupo = qobject_cast<TGroupBoxDinamico *>(controle->parentWidget());
    const bool grupoAberto = grupo && grupo->Aberto();
    if (grupo)
        grupo->SetAberto(true);
    const auto restaurar = qScopeGuard([&] {
        if (grupo)
            grupo->SetAberto(grupoAberto);
        FFormPai->setUpdatesEnabled(true);
    });
    // A size below one pixel (a missing member of a hand-made row) would make the control
    // vanish for good; the designed size stays instead.
    const int largura = Inteiro(pElemento, "WIDTH");
    const int altura = Inteiro(pElemento, "HEIGHT");
    controle->move(Inteiro(pElemento, "LEFT"), Inteiro(pElemento, "TOP"));
    controle->resize(largura >= 1 ? largura : controle->width(), altura >= 1 ? altura : controle->height());
    if (!controle->isHidden())
        controle->setVisible(Booleano(pElemento, "VISIBLE"));
    if (controle->isEnabled() && pElemento.contains("ENABLED"))
        controle->setEnabled(Booleano(pElemento, "ENABLED"));
    if (EhJanela(controle))
        pOrdens.append({ Inteiro(pElemento, "TABORDER"), controle });
    if (controle->isHidden() && !FListaInvisivel.contains(controle))
        FListaInvisivel << controle;
}

void T_ManipulaLayout::AplicarValorInicial(QWidget *pControle, const QString &pValor)
{
    if (auto *picker = qobject_cast<TMultiSelect *>(pControle)) {
        try {
            PreencherMultiSelect(picker, pValor);
        } catch (const Exception &erro) {
            picker->EdPesquisa()->clear();
            TPN_Mensagem::Toast(MensagemDaCausa(erro));
        }
        return;
    }
    if (auto *combo = qobject_cast<QComboBox *>(pControle)) {
        int indice = 0;
        // Qt reports the change of index itself, as the combo's change handler would run.
        if (Rtl::TryStrToInt(pValor, indice))
            combo->setCurrentIndex(indice);
        return;
    }
    try {
        if (auto *marcador = qobject_cast<QCheckBox *>(pControle)) {
            marcador->setChecked(Rtl::StrToInt(pValor) == 1);
        } else if (qobject_cast<TPNNumericEdit *>(pControle)) {
            static_cast<TPNEdit *>(pControle)->setText(QString::number(Rtl::StrToInt(pValor)));
            ChamarOnExit(pControle);
        } else if (auto *edit = qobject_cast<TPNEdit *>(pControle)) {
            edit->setText(pValor);
            ChamarOnExit(pControle);
        }
    } catch (const Exception &erro) {
        if (qobject_cast<TPNMaskEdit *>(pControle)) {
            static_cast<TPNEdit *>(pControle)->clear();
            TPN_Mensagem::Toast(MensagemDaCausa(erro));
        } else {
            MostrarFalhaPreenchimento(erro);
        }
    }
}
