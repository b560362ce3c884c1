#include "reports/TOtr_LayoutDinamicoPath.h"

#include "access/TPN_ControleUsuario.h"
#include "access/TPN_Mensagem.h"
#include "access/T_ModulosSistema.h"
#include "core/TExceptions.h"
#include "core/TInstallSettings.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"
#include "reports/TRel_VisualizadorDinamico.h"
#include "shell/TOtr_MainController.h"
#include "shell/TfCfg_ConexaoLayoutDinamico.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace TPNTeclado;
using M = TRelatorioDinamicoModelo;

namespace {

TAbsDataBase &Banco()
{
    return *TBaseDadosPadrao::BD();
}

// One column of every row of pSql, its parameters :P0, :P1, ... bound to pValores.
QStringList Coluna(const QString &pSql, const QList<Variant> &pValores = {})
{
    std::unique_ptr<TAbsTransaction> transacao(Banco().GetNewAbsTransactionReadOnly());
    transacao->StartTransaction();
    TAbsQuery consulta;
    consulta.SetAbsDataBase(&Banco());
    consulta.SetAbsTransaction(transacao.get());
    consulta.SQL().SetText(pSql);
    for (int i = 0; i < pValores.size(); ++i)
        consulta.ParamByName(u"P%1"_s.arg(i)).SetValue(pValores[i]);
    consulta.Open();
    QStringList valores;
    for (; !consulta.Eof(); consulta.Next())
        valores << consulta.Fields(0)->AsString();
    consulta.Close();
    transacao->Commit();
    return valores;
}

int Inteiro(const Variant &pValor)
{
    return pValor.IsNullOrEmpty() ? 0 : pValor.AsInteger();
}

QList<M> DosGrupos(std::initializer_list<TRelatorioDinamicoGrupo> pGrupos)
{
    QList<M> modelos;
    for (TRelatorioDinamicoGrupo grupo : pGrupos)
        modelos << ModelosDoGrupo(grupo);
    return modelos;
}

TPNPanel *Painel(TPNForm &pForm, const QString &pNome, const QString &pRotulo, QList<QWidget *> pControles)
{
    auto *painel = pForm.Criar<TPNPanel>(pNome);
    auto *layout = new QHBoxLayout(painel);
    layout->setContentsMargins(0, 2, 0, 2);
    auto *rotulo = new QLabel(pRotulo, painel);
    rotulo->setMinimumWidth(70);
    layout->addWidget(rotulo);
    for (QWidget *controle : pControles) {
        controle->setParent(painel);
        layout->addWidget(controle, 1);
    }
    return painel;
}

// The connection dialog's four texts, or none when it is left.
TConexaoTextos PedirConexao()
{
    TfCfg_ConexaoLayoutDinamico dialogo;
    if (dialogo.ShowModal() != mrOk)
        return {};
    return { dialogo.FConexaoIP, dialogo.FConexaoAlias, dialogo.FConexaoUser, dialogo.FConexaoSenha };
}

struct TEscolha {
    bool Confirmada = false;
    int Pasta = 0;
    M Modelo = M::TRDinTp_Todos;
    int Cliente = 0;
    int Layout = 0;
    QString FileName;
};

TEscolha Perguntar(TFOtr_LayoutDinamicoPath &pDialogo, bool pEdicao, bool pPedirCliente = true)
{
    pDialogo.SetModoEdicao(pEdicao);
    pDialogo.SetPedirCliente(pPedirCliente);
    if (pDialogo.ShowModal() != mrOk)
        return {};
    return { true, pDialogo.FFolderID, pDialogo.FModelo, pDialogo.Cliente(), pDialogo.LayoutID(),
        pDialogo.FFileName };
}

// The layout's customer, or one chosen now when it has none; 0 ends the operation.
int ClienteDoLayout(int pLayout)
{
    const Variant cliente = Banco().GetLookup(
        Variant(pLayout), u"ID"_s, u"SYS_RELATORIO_ITEM"_s, u"FK_CLIENTE"_s, QString(), nullptr, false);
    if (!cliente.IsNullOrEmpty())
        return cliente.AsInteger();
    TPN_Mensagem::Aviso(
        u"É necessário preencher o ID do cliente do Layout!\rPor favor, selecione a seguir:"_s);
    return TPN_Consulta::Cliente(QString());
}

QString NomeDoLayout(int pLayout)
{
    return Banco()
        .GetLookup(
            Variant(pLayout), u"ID"_s, u"SYS_RELATORIO_ITEM"_s, u"DESCRICAO"_s, QString(), nullptr, false)
        .AsString();
}

void Abrir(const TEscolha &pEscolha, bool pVerificarCliente, const TConexaoTextos &pConexao = {})
{
    const int cliente = pVerificarCliente ? ClienteDoLayout(pEscolha.Layout) : pEscolha.Cliente;
    if (pVerificarCliente && cliente == 0)
        return;
    TRel_VisualizadorDinamico::GeradorLayout(NomeDoLayout(pEscolha.Layout), pEscolha.Pasta, pEscolha.Modelo,
        pConexao.IP, pConexao.Alias, pConexao.User, pConexao.Senha, cliente);
}

void Novo(const TEscolha &pEscolha, const QString &pFileName = {}, int pRelatorio = 0,
    const TConexaoTextos &pConexao = {}, int pCliente = -1)
{
    TRel_VisualizadorDinamico::GeradorLayout(pEscolha.Modelo, pEscolha.Pasta, pFileName, pRelatorio,
        pConexao.IP, pConexao.Alias, pConexao.User, pConexao.Senha,
        pCliente < 0 ? pEscolha.Cliente : pCliente);
}

} // namespace

int PastaPorNome(int pPai, const QString &pNome)
{
    const QStringList pastas = Coluna(u"select first 1 ID from SYS_RELATORIO_PASTA where PARENT_ID = :P0 "
                                      "and DESCRICAO = :P1 order by ID"_s,
        { Variant(pPai), Variant(pNome) });
    return pastas.isEmpty() ? 0 : pastas.first().toInt();
}

QList<M> ModelosDocumentos()
{
    return DosGrupos(
        { TRelatorioDinamicoGrupo::TRDinGrp_Documentos, TRelatorioDinamicoGrupo::TRDinGrp_Cobranca });
}

QStringList TextosModelosOrdenados(const QList<M> &pModelos)
{
    QStringList textos;
    for (M modelo : pModelos)
        if (modelo != M::TRDinTp_Todos)
            textos << TextoModelo(modelo);
    std::sort(textos.begin(), textos.end(),
        [](const QString &a, const QString &b) { return a.localeAwareCompare(b) < 0; });
    return textos;
}

// ---- dialog

TFOtr_LayoutDinamicoPath::TFOtr_LayoutDinamicoPath(QWidget *AOwner)
    : TModalEscurecer(AOwner)
{
    setObjectName(u"FOtr_LayoutDinamicoPath"_s);
    SetCaption(u"Path do Layout Dinâmico [Esc - Para sair]"_s);
    SetPosition(TPosition::poMainFormCenter);
    SetBorderIcons(0);
    SetKeyPreview(true);
    auto *layout = new QVBoxLayout(this);
    CmbBox_Modelo = Criar<TPNComboBox>(u"CmbBox_Modelo"_s);
    CmbBox_Empresa = Criar<TPNComboBox>(u"CmbBox_Empresa"_s);
    CmbBox_Empresa->setEditable(true);
    BtnEd_Cliente = Criar<TPNButtonEdit>(u"BtnEd_Cliente"_s);
    Lbl_LkpCliente = Criar<TPNLabel>(u"Lbl_LkpCliente"_s);
    BtnEd_Layout = Criar<TPNButtonEdit>(u"BtnEd_Layout"_s);
    Lbl_Layout = Criar<TPNLabel>(u"Lbl_Layout"_s);
    for (TPNButtonEdit *edit : { BtnEd_Cliente, BtnEd_Layout })
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d*"_s), edit));
    Pnl_Modelo = Painel(*this, u"Pnl_Modelo"_s, u"  Modelo:"_s, { CmbBox_Modelo });
    Pnl_Empresa = Painel(*this, u"Pnl_Empresa"_s, u"  Empresa:"_s, { CmbBox_Empresa });
    Pnl_Cliente = Painel(*this, u"Pnl_Cliente"_s, u"  Cliente"_s, { BtnEd_Cliente, Lbl_LkpCliente });
    Pnl_Layout = Painel(*this, u"Pnl_Layout"_s, u"  Layout:"_s, { BtnEd_Layout, Lbl_Layout });
    Btn_GeraLayout = Criar<TPNButton>(u"Btn_GeraLayout"_s);
    Btn_GeraLayout->setText(u"Gerar Layout"_s);
    Btn_SelecionarLayout = Criar<TPNButton>(u"Btn_SelecionarLayout"_s);
    Btn_SelecionarLayout->setText(u"Editar Layout"_s);
    for (QWidget *controle : std::initializer_list<QWidget *> {
             Pnl_Modelo, Pnl_Empresa, Pnl_Cliente, Pnl_Layout, Btn_GeraLayout, Btn_SelecionarLayout })
        layout->addWidget(controle);
    setMinimumWidth(420);
    TPN_Botao::LigarClique(Btn_GeraLayout, this, [this] { Btn_GeraLayoutClick(); });
    TPN_Botao::LigarClique(Btn_SelecionarLayout, this, [this] { Btn_SelecionarLayoutClick(); });
    BtnEd_Cliente->OnButtonClick = [this](QObject *) { ConsultarCliente(); };
    BtnEd_Layout->OnButtonClick = [this](QObject *) { ConsultarLayout(); };
    BtnEd_Cliente->OnExit = [this](QObject *) { BtnEd_ClienteExit(); };
    BtnEd_Layout->OnExit = [this](QObject *) { BtnEd_LayoutExit(); };
    connect(CmbBox_Modelo, &QComboBox::currentTextChanged, this, [this](const QString &pTexto) {
        ModeloPorTexto(pTexto, FModelo);
        LimparCampos();
    });
    connect(CmbBox_Empresa, &QComboBox::currentTextChanged, this, [this] { LimparCampos(); });
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        FormKeyDown(Sender, Key, Shift);
    };
    SetModoEdicao(false);
}

void TFOtr_LayoutDinamicoPath::SetModoEdicao(bool pEdicao)
{
    Pnl_Layout->setVisible(pEdicao);
    Btn_SelecionarLayout->setVisible(pEdicao);
    Btn_GeraLayout->setVisible(!pEdicao);
    Pnl_Cliente->setVisible(!pEdicao && FPedirCliente);
    AjustarAltura();
}

void TFOtr_LayoutDinamicoPath::SetPedirCliente(bool pPedir)
{
    FPedirCliente = pPedir;
    SetModoEdicao(Pnl_Layout->isVisibleTo(this));
}

void TFOtr_LayoutDinamicoPath::AjustarAltura()
{
    int altura = 20;
    for (QWidget *controle : std::initializer_list<QWidget *> {
             Pnl_Modelo, Pnl_Empresa, Pnl_Cliente, Pnl_Layout, Btn_GeraLayout, Btn_SelecionarLayout })
        if (controle->isVisibleTo(this))
            altura += controle->sizeHint().height();
    resize(width(), altura);
}

void TFOtr_LayoutDinamicoPath::showEvent(QShowEvent *pEvento)
{
    TModalEscurecer::showEvent(pEvento);
    FormShow();
}

QList<M> TFOtr_LayoutDinamicoPath::Modelos() const
{
    return ModelosDocumentos();
}

QStringList TFOtr_LayoutDinamicoPath::Empresas() const
{
    return Coluna(u"select DESCRICAO from SYS_RELATORIO_PASTA where PARENT_ID = 0"_s);
}

void TFOtr_LayoutDinamicoPath::FormShow()
{
    TPN_Interface::SetupInterface(this);
    const QStringList modelos = TextosModelosOrdenados(Modelos());
    const QSignalBlocker bloqueioModelo(CmbBox_Modelo);
    const QSignalBlocker bloqueioEmpresa(CmbBox_Empresa);
    CmbBox_Modelo->clear();
    CmbBox_Modelo->addItems(modelos);
    CmbBox_Modelo->setCurrentIndex(modelos.isEmpty() ? -1 : 0);
    QStringList empresas = Empresas();
    std::sort(empresas.begin(), empresas.end(),
        [](const QString &a, const QString &b) { return a.localeAwareCompare(b) < 0; });
    CmbBox_Empresa->clear();
    CmbBox_Empresa->addItems(empresas);
    CmbBox_Empresa->setCurrentIndex(empresas.isEmpty() ? -1 : 0);
    if (CmbBox_Empresa->isEnabled())
        CmbBox_Empresa->setFocus();
    ModeloPorTexto(CmbBox_Modelo->currentText(), FModelo);
    AjustarAltura();
}

void TFOtr_LayoutDinamicoPath::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == VK_ESCAPE) {
        Key = 0;
        Close();
        return;
    }
    if (Key == VK_F5 && (Sender == BtnEd_Cliente || Sender == BtnEd_Layout)) {
        Key = 0;
        Sender == BtnEd_Cliente ? ConsultarCliente() : ConsultarLayout();
        return;
    }
    TPN_Interface::KeyDown(Sender, Key, Shift, true);
}

int TFOtr_LayoutDinamicoPath::Cliente() const
{
    return BtnEd_Cliente->text().trimmed().toInt();
}

int TFOtr_LayoutDinamicoPath::LayoutID() const
{
    return BtnEd_Layout->text().trimmed().toInt();
}

void TFOtr_LayoutDinamicoPath::LimparCampos()
{
    BtnEd_Cliente->clear();
    Lbl_LkpCliente->clear();
    BtnEd_Layout->clear();
    Lbl_Layout->clear();
}

int TFOtr_LayoutDinamicoPath::NovaPasta(const QString &pDescricao, int pParent)
{
    int id = Banco().GetAutoIncrement(u"GEN_SYS_RELATORIO_PASTA"_s);
    if (PastasNegativas())
        id = -id;
    Banco().ExecuteSQL(nullptr,
        u"INSERT INTO SYS_RELATORIO_PASTA(ID, DESCRICAO, PARENT_ID) values (?, ?, ?)"_s,
        { Variant(id), Variant(pDescricao), Variant(pParent) });
    return id;
}

// The company folder of the typed company; a blank name is never looked up.
int TFOtr_LayoutDinamicoPath::PastaDaEmpresa(bool pCriar)
{
    const QString empresa = CmbBox_Empresa->currentText();
    int pasta = 0;
    if (!empresa.trimmed().isEmpty())
        pasta = Inteiro(Banco().GetLookup(Variant(empresa.trimmed()), u"trim(DESCRICAO)"_s,
            u"SYS_RELATORIO_PASTA"_s, u"ID"_s, u"PARENT_ID=0"_s, nullptr, false));
    if (pasta == 0 && pCriar)
        pasta = NovaPasta(empresa, 0);
    return pasta;
}

void TFOtr_LayoutDinamicoPath::Btn_GeraLayoutClick()
{
    if (Pnl_Cliente->isVisibleTo(this) && BtnEd_Cliente->text().trimmed().isEmpty())
        throw TExceptionValidacao(u"Selecione o cliente!"_s);
    EscolherTemplate();
    ModeloPorTexto(CmbBox_Modelo->currentText(), FModelo);
    const int empresa = PastaDaEmpresa(true);
    const QString modelo = CmbBox_Modelo->currentText();
    const int pasta = Inteiro(Banco().GetLookup(Variant(modelo), u"DESCRICAO"_s, u"SYS_RELATORIO_PASTA"_s,
        u"ID"_s, u"PARENT_ID=%1"_s.arg(empresa), nullptr, false));
    FFolderID = pasta != 0 ? pasta : NovaPasta(modelo, empresa);
    SetModalResult(mrOk);
}

void TFOtr_LayoutDinamicoPath::Btn_SelecionarLayoutClick()
{
    const QString texto = BtnEd_Layout->text().trimmed();
    const int pasta = texto.isEmpty()
        ? 0
        : Inteiro(Banco().GetLookup(Variant(texto.toInt()), u"ID"_s, u"SYS_RELATORIO_ITEM"_s,
            u"FK_SYS_RELATORIO_PASTA"_s, QString(), nullptr, false));
    if (pasta == 0)
        throw TExceptionValidacao(u"Não foi selecionado o Layout"_s);
    FFolderID = pasta;
    SetModalResult(mrOk);
}

void TFOtr_LayoutDinamicoPath::BtnEd_ClienteExit()
{
    const QString texto = BtnEd_Cliente->text().trimmed();
    const QString nome = texto.isEmpty() ? QString()
                                         : Banco()
                                               .GetLookup(Variant(texto.toInt()), u"ID"_s, u"CADASTRO"_s,
                                                   u"RAZAO_SOCIAL"_s, QString(), nullptr, false)
                                               .AsString();
    if (nome.isEmpty())
        LimparCampos();
    else
        Lbl_LkpCliente->setText(nome);
}

// A layout is accepted when its folder's parent is the chosen company folder and its kind is
// the chosen kind or "Todos".
void TFOtr_LayoutDinamicoPath::BtnEd_LayoutExit()
{
    if (BtnEd_Layout->text().trimmed().isEmpty())
        BtnEd_Layout->setText(u"0"_s);
    const QString empresa = CmbBox_Empresa->currentText();
    QStringList nomes;
    if (!empresa.trimmed().isEmpty())
        nomes = Coluna(u"select sri.DESCRICAO from SYS_RELATORIO_ITEM sri "
                       "left join SYS_RELATORIO_PASTA srp on (sri.FK_SYS_RELATORIO_PASTA = srp.ID) "
                       "where (select descricao from sys_relatorio_pasta where ID = srp.PARENT_ID) = :P0 "
                       "and sri.ID = :P1 and sri.MODELO IN (0, :P2)"_s,
            { Variant(empresa), Variant(LayoutID()), Variant(static_cast<int>(FModelo)) });
    if (nomes.isEmpty() || nomes.first().isEmpty())
        LimparCampos();
    else
        Lbl_Layout->setText(nomes.first());
}

void TFOtr_LayoutDinamicoPath::ConsultarCliente()
{
    const int cliente = TPN_Consulta::Cliente(QString());
    if (cliente != 0) {
        BtnEd_Cliente->setText(QString::number(cliente));
        focusNextChild();
    }
}

void TFOtr_LayoutDinamicoPath::ConsultarLayout()
{
    const int empresa = PastaDaEmpresa(false);
    const int pasta = Inteiro(Banco().GetLookup(Variant(CmbBox_Modelo->currentText()), u"DESCRICAO"_s,
        u"SYS_RELATORIO_PASTA"_s, u"FIRST 1 ID"_s, u"PARENT_ID = %1"_s.arg(empresa), nullptr, false));
    const int layout = TPN_Consulta::LayoutDinamico(
        u"FK_SYS_RELATORIO_PASTA = %1 and MODELO IN (0,%2)"_s.arg(pasta).arg(static_cast<int>(FModelo)));
    if (layout != 0) {
        BtnEd_Layout->setText(QString::number(layout));
        focusNextChild();
    }
}

// ---- the dialogs of each family

QList<M> TFOtr_LayoutDinamicoPathEtiqueta::Modelos() const
{
    return DosGrupos({ TRelatorioDinamicoGrupo::TRDinGrp_Etiquetas });
}

QStringList TFOtr_LayoutDinamicoPathEtiquetaPadrao::Empresas() const
{
    return Coluna(u"select SUBSTRING(RAZAO_SOCIAL from 1 for 50) from CADASTRO where CHK_EMPRESA='S'"_s);
}

QString TFOtr_LayoutDinamicoPathEtiquetaPadrao::TemplateEtiqueta(M pModelo, const QString &pPasta)
{
    const QDir pasta(pPasta);
    switch (pModelo) {
    case M::TRDinTp_Etiqueta_Gondula:
        return pasta.filePath(u"EtiquetaMostruarioV2.rtm"_s);
    case M::TRDinTp_Etiqueta_Volume_NFE:
        return pasta.filePath(u"EtiquetaVolumeNFE.rtm"_s);
    case M::TRDinTp_Etiqueta_Volume_Pedido:
        return QFileInfo::exists(pasta.filePath(u"EtiquetaVolumePedido202407.rtm"_s))
            ? pasta.filePath(u"EtiquetaVolumePedido202407.rtm"_s)
            : pasta.filePath(u"EtiquetaVolumePedido.rtm"_s);
    case M::TRDinTp_Etiqueta_codBarra:
        return pasta.filePath(u"EtiquetaCodigoBarraV2.rtm"_s);
    case M::TRDinTp_Etiqueta_NFE:
        return pasta.filePath(u"EtiquetaNFE.rtm"_s);
    case M::TRDinTp_Etiqueta_Mala:
        return pasta.filePath(u"EtiquetaMalaDireta.rtm"_s);
    case M::TRDinTp_Frete:
        return pasta.filePath(u"EtiquetaFrete.rtm"_s);
    case M::TRDinTp_FreteSC:
        return pasta.filePath(u"EtiquetaFreteSC.rtm"_s);
    case M::TRDinTp_EtqDanfeSimplificada:
        return pasta.filePath(u"EtiquetaDanfeSimpl.rtm"_s);
    default:
        return QString();
    }
}

void TFOtr_LayoutDinamicoPathEtiquetaPadrao::EscolherTemplate()
{
    const QString pasta = TOtr_LayoutDinamicoPath::PastaLayoutsRtm();
    if (!QFileInfo(pasta).isDir())
        throw TExceptionValidacao(u"Não localizado a pasta "_s + pasta);
    M modelo = FModelo;
    ModeloPorTexto(CmbBox_Modelo->currentText(), modelo);
    const QString arquivo = TemplateEtiqueta(modelo, pasta);
    if (arquivo.isEmpty() || !QFileInfo::exists(arquivo))
        throw TExceptionValidacao(u"Não localizado o arquivo "_s + arquivo);
    FFileName = arquivo;
}

QList<M> TFOtr_LayoutDinamicoPathCozinha::Modelos() const
{
    return DosGrupos({ TRelatorioDinamicoGrupo::TRDinGrp_Cozinha });
}

QList<M> TFOtr_LayoutDinamicoPathConfirmacaoPagamento::Modelos() const
{
    return DosGrupos({ TRelatorioDinamicoGrupo::TRDinGrp_Cobranca });
}

TFOtr_LayoutDinamicoPathRelDinamico::TFOtr_LayoutDinamicoPathRelDinamico(QWidget *AOwner)
    : TFOtr_LayoutDinamicoPath(AOwner)
{
    CmbBox_Modelo->setEnabled(false);
}

QList<M> TFOtr_LayoutDinamicoPathRelDinamico::Modelos() const
{
    return { M::TRDinTp_RelatorioDinamico };
}

// ---- entry points

const QString TOtr_LayoutDinamicoPath::kChavePastaLayouts = u"PASTA_LAYOUTS_RTM"_s;

QString TOtr_LayoutDinamicoPath::PastaLayoutsRtm()
{
    return TInstallSettings::Get(
        kChavePastaLayouts, QDir(QCoreApplication::applicationDirPath()).filePath(u"Layouts_Rtm"_s));
}

void TOtr_LayoutDinamicoPath::InstalarMenus()
{
    const struct {
        const char *Menu;
        void (*Acao)();
    } entradas[] = {
        { "Mn_DesGerenciarLayout", [] { TRel_VisualizadorDinamico::GeradorLayout(); } },
        { "Mn_DesGerenciarLayoutConexao",
            [] {
                const TConexaoTextos conexao = PedirConexao();
                if (conexao.Completa())
                    TRel_VisualizadorDinamico::GeradorLayout(
                        conexao.IP, conexao.Alias, conexao.User, conexao.Senha);
            } },
        { "Mn_DesNovoEtiqueta", &LayoutDinamicoPathEtiquetaNovo },
        { "Mn_DesEditarEtiqueta", &LayoutDinamicoPathEtiquetaEditar },
        { "Mn_DesNovoCozinha", &LayoutDinamicoPathCozinhaNovo },
        { "Mn_DesEditarCozinha", &LayoutDinamicoPathCozinhaEditar },
        { "Mn_DesNovoContas", &LayoutDinamicoPathConfirmacaoPagamentoNovo },
        { "Mn_DesEditarContas", &LayoutDinamicoPathConfirmacaoPagamentoEditar },
    };
    for (const auto &entrada : entradas)
        TOtr_MainController::InstalarAcaoMenu(QString::fromLatin1(entrada.Menu), entrada.Acao);
}

void TOtr_LayoutDinamicoPath::LayoutDinamicoPathNovo()
{
    TFOtr_LayoutDinamicoPath dialogo;
    const TEscolha escolha = Perguntar(dialogo, false);
    if (escolha.Confirmada)
        Novo(escolha, {}, 0, PedirConexao());
}

void TOtr_LayoutDinamicoPath::LayoutDinamicoPathEditar()
{
    TFOtr_LayoutDinamicoPath dialogo;
    const TEscolha escolha = Perguntar(dialogo, true);
    if (escolha.Confirmada)
        LayoutDinamicoPathEditarLayout(escolha.Layout, escolha.Pasta, escolha.Modelo);
}

bool TOtr_LayoutDinamicoPath::LayoutDinamicoPathEditarLayout(int pLayout, int pPasta, M pModelo)
{
    const int cliente = ClienteDoLayout(pLayout);
    if (cliente == 0)
        return false;
    const TConexaoTextos conexao = PedirConexao();
    TRel_VisualizadorDinamico::GeradorLayout(NomeDoLayout(pLayout), pPasta, pModelo, conexao.IP,
        conexao.Alias, conexao.User, conexao.Senha, cliente);
    return true;
}

void TOtr_LayoutDinamicoPath::LayoutDinamicoPathEtiquetaNovo()
{
    TFOtr_LayoutDinamicoPathEtiqueta dialogo;
    if (const TEscolha escolha = Perguntar(dialogo, false); escolha.Confirmada)
        Novo(escolha);
}

void TOtr_LayoutDinamicoPath::LayoutDinamicoPathEtiquetaEditar()
{
    TFOtr_LayoutDinamicoPathEtiqueta dialogo;
    if (const TEscolha escolha = Perguntar(dialogo, true); escolha.Confirmada)
        Abrir(escolha, true);
}

void TOtr_LayoutDinamicoPath::LayoutDinamicoPathCozinhaNovo()
{
    TFOtr_LayoutDinamicoPathCozinha dialogo;
    const TEscolha escolha = Perguntar(dialogo, false);
    if (!escolha.Confirmada)
        return;
    const QString nome
        = escolha.Modelo == M::TRDinTp_CozinhaCancelamento ? u"CozinhaCancelamento.rtm"_s : u"Cozinha.rtm"_s;
    const QString arquivo = QDir(PastaLayoutsRtm()).filePath(nome);
    if (!QFileInfo::exists(arquivo))
        throw TExceptionValidacao(u"Não localizado o arquivo padrão: "_s + arquivo);
    Novo(escolha, arquivo);
}

void TOtr_LayoutDinamicoPath::LayoutDinamicoPathCozinhaEditar()
{
    TFOtr_LayoutDinamicoPathCozinha dialogo;
    if (const TEscolha escolha = Perguntar(dialogo, true); escolha.Confirmada)
        Abrir(escolha, true);
}

void TOtr_LayoutDinamicoPath::LayoutDinamicoPathConfirmacaoPagamentoNovo()
{
    TFOtr_LayoutDinamicoPathConfirmacaoPagamento dialogo;
    if (const TEscolha escolha = Perguntar(dialogo, false); escolha.Confirmada)
        Novo(escolha);
}

void TOtr_LayoutDinamicoPath::LayoutDinamicoPathConfirmacaoPagamentoEditar()
{
    TFOtr_LayoutDinamicoPathConfirmacaoPagamento dialogo;
    if (const TEscolha escolha = Perguntar(dialogo, true); escolha.Confirmada)
        Abrir(escolha, true);
}

void TOtr_LayoutDinamicoPath::LayoutDinamicoPathNovoRelDinamico(int pIDRelatorio)
{
    TFOtr_LayoutDinamicoPathRelDinamico dialogo;
    if (const TEscolha escolha = Perguntar(dialogo, false, false); escolha.Confirmada)
        Novo(escolha, {}, pIDRelatorio, PedirConexao(), 0);
}

void TOtr_LayoutDinamicoPath::LayoutDinamicoPathEditarRelDinamico(int pIDRelatorioItem)
{
    const QList<Variant> dados
        = Banco().GetLookup(Variant(pIDRelatorioItem), u"ID"_s, u"SYS_RELATORIO_ITEM"_s,
            QStringList { u"FK_SYS_RELATORIO_PASTA"_s, u"Descricao"_s }, QString(), nullptr, false);
    if (dados.size() < 2 || dados[0].IsNullOrEmpty() || dados[1].IsNullOrEmpty())
        throw TExceptionValidacao(u"Não foram encontrados os dados para edição do relatório"_s);
    const TConexaoTextos conexao = PedirConexao();
    TRel_VisualizadorDinamico::GeradorLayout(dados[1].AsString(), dados[0].AsInteger(),
        M::TRDinTp_RelatorioDinamico, conexao.IP, conexao.Alias, conexao.User, conexao.Senha, 0);
}

void TOtr_LayoutDinamicoPath::LayoutDinamicoPathEtiquetaNovoPadrao()
{
    if (!TPN_ControleUsuario::Permissao(
            TPN_ControleUsuario::ProcuraModulo(u"FuncLayoutEtiquetaNovo"_s, T_ModulosSistema::Modulos()))) {
        TPN_Mensagem::Aviso(u"ACESSO RESTRITO!"_s);
        return;
    }
    TFOtr_LayoutDinamicoPathEtiquetaPadrao dialogo;
    if (const TEscolha escolha = Perguntar(dialogo, false, false); escolha.Confirmada)
        Novo(escolha, escolha.FileName, 0, {}, 0);
}

void TOtr_LayoutDinamicoPath::LayoutDinamicoPathEtiquetaEditarPadrao()
{
    if (!TPN_ControleUsuario::Permissao(
            TPN_ControleUsuario::ProcuraModulo(u"FuncLayoutEtiquetaEditar"_s, T_ModulosSistema::Modulos()))) {
        TPN_Mensagem::Aviso(u"ACESSO RESTRITO!"_s);
        return;
    }
    TFOtr_LayoutDinamicoPathEtiqueta dialogo;
    if (TEscolha escolha = Perguntar(dialogo, true); escolha.Confirmada) {
        escolha.Cliente = 0;
        Abrir(escolha, false);
    }
}
