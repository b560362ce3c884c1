#include "customers/TfCfg_ParametrosInternos.h"

#include "access/TPN_ControleUsuario.h"
#include "access/TPN_Mensagem.h"
#include "config/TCfg_Parametro.h"
#include "config/TCfg_ParametroCodigos.h"
#include "config/TSysCfgTipos.h"
#include "core/TExceptions.h"
#include "customers/TCad_Empresa.h"
#include "customers/TCns_Empresa.h"
#include "data/TAbsDtSet.h"
#include "data/dataset/TDataSet.h"
#include "platform/widgets/TPNControles.h"
#include "ui/vcl/toolkit/TPN_Botao.h"
#include "ui/vcl/toolkit/TPN_Interface.h"

#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QPointer<TfCfg_ParametrosInternos> fCfg_ParametrosInternos;

namespace {

struct TCaixaAtividade {
    const char *Nome;
    const char *Caption;
    const char *Campo;
};

const TCaixaAtividade kAtividades[] = {
    { "DBChkBox_PrestadorServico", "Prestador de serviço", "CHK_PRESTADOR_SERVICO" },
    { "DBChkBox_Industrial", "Industrial", "CHK_INDUSTRIAL" },
    { "DBChkBox_Importador", "Importador", "CHK_IMPORTADOR" },
    { "DBChkBox_Exportador", "Exportador", "CHK_EXPORTADOR" },
    { "DBChkBox_Atacado", "Atacado", "CHK_ATACADO" },
    { "DBChkBox_Varejo", "Varejo", "CHK_VAREJO" },
    { "DBChkBox_DepositoFechado", "Deposito Fechado", "CHK_DESPOSITO_FECHADO" },
};

const TCaixaAtividade kDocumentosFiscais[] = {
    { "DBCmbBox_NFModelo1", "Nota Fiscal - Modelo 1", "DOC_FISCAL_NF_MODELO1" },
    { "DBCmbBox_NFeModelo55", "NFe - Modelo 55", "DOC_FISCAL_NFE_MODELO55" },
    { "DBCmbBox_NFCeModelo65", "NFce - Modelo 65", "DOC_FISCAL_NFCE_MODELO65" },
    { "DBCmbBox_Outros", "Outros(Nao Impressos pelo Sistema)", "DOC_FISCAL_OUTROS" },
};

enum TPagina : int { PgConsulta = 0, PgPrincipal = 1 };

// The first line names the regime, the next ones the CRTs it takes; lines end in CR.
QString MensagemRegime(const QString &pRegime, const QStringList &pCRTs)
{
    QString mensagem = u"Para Regime de Apuração de ICMS "_s + pRegime + u",\ré necessário que o CRT seja "_s;
    for (qsizetype i = 0; i < pCRTs.size(); ++i)
        mensagem += (i == 0 ? QString() : u"\rou "_s) + u'"' + pCRTs[i] + u"\" "_s;
    return mensagem;
}

void ExigirCRT(int pCRT, std::initializer_list<TTrbtCRT> pPermitidos, const QString &pMensagem)
{
    for (const TTrbtCRT permitido : pPermitidos)
        if (pCRT == int(permitido))
            return;
    throw TExceptionValidacao(pMensagem);
}

QLabel *Rotulo(const QString &pTexto, QWidget *pParent)
{
    return new QLabel(pTexto, pParent);
}

} // namespace

bool TfCfg_ParametrosInternos::UsuarioPodeAbrir()
{
    return TPN_ControleUsuario::PermissaoUsuarioAdministrador();
}

TfCfg_ParametrosInternos::TfCfg_ParametrosInternos(QWidget *pParent)
    : TPNForm(pParent)
{
    // The screen edits every own company and the installation's fiscal switches.
    if (!UsuarioPodeAbrir())
        throw TExceptionValidacao(u"ACESSO RESTRITO!"_s);
    setObjectName(u"fCfg_ParametrosInternos"_s);
    SetCaption(u"Parametros Internos"_s);
    SetFormStyle(TFormStyle::fsMDIChild);
    SetKeyPreview(true);
    FCns_Empresa = TBasePesquisa::Create<TCns_Empresa>(this);
    FCad_Empresa = TBaseSistema::Create<TCad_Empresa>(this);
    FCad_Fiscal = TBaseSistema::Create<TCad_CadastroFiscal>(FCad_Empresa);
    FCfg_Parametro = TBaseSistema::Create<TCfg_Parametro>(FCad_Empresa);
    CriarControles();
    LigarCampos();
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        FormKeyDown(Sender, Key, Shift);
    };
    OnCloseQuery = [this](QObject *Sender, bool &CanClose) { FormCloseQuery(Sender, CanClose); };
    ModoEdicao(false);
    fCfg_ParametrosInternos = this;
}

TfCfg_ParametrosInternos::~TfCfg_ParametrosInternos() = default;

// ---- building ---------------------------------------------------------------------------------

void TfCfg_ParametrosInternos::CriarControles()
{
    auto *layout = new QVBoxLayout(this);
    PgCtrl_Cadastro = Criar<TPNPageControl>(u"PgCtrl_Cadastro"_s);
    layout->addWidget(PgCtrl_Cadastro, 1);
    CriarPaginaConsulta();
    CriarPaginaPrincipal();

    auto *barra = Criar<TPNPanel>(u"Pnl_Botoes"_s);
    auto *botoes = new QHBoxLayout(barra);
    const std::pair<TPNButton **, const char *> definicoes[]
        = { { &Btn_Novo, "F2 Novo" }, { &Btn_Editar, "F3 Editar" }, { &Btn_Excluir, "Excluir" },
              { &Btn_Gravar, "F10 Gravar" }, { &Btn_Cancelar, "Cancelar" } };
    const char *nomes[] = { "Btn_Novo", "Btn_Editar", "Btn_Excluir", "Btn_Gravar", "Btn_Cancelar" };
    for (int i = 0; i < 5; ++i) {
        *definicoes[i].first = Criar<TPNButton>(QString::fromLatin1(nomes[i]), barra);
        (*definicoes[i].first)->setText(QString::fromUtf8(definicoes[i].second));
        botoes->addWidget(*definicoes[i].first);
    }
    botoes->addStretch();
    layout->addWidget(barra);
    TPN_Botao::LigarClique(Btn_Novo, this, [this] { Btn_NovoClick(); });
    TPN_Botao::LigarClique(Btn_Editar, this, [this] { Btn_EditarClick(); });
    TPN_Botao::LigarClique(Btn_Excluir, this, [this] { Btn_ExcluirClick(); });
    TPN_Botao::LigarClique(Btn_Gravar, this, [this] { Btn_GravarClick(); });
    TPN_Botao::LigarClique(Btn_Cancelar, this, [this] { Btn_CancelarClick(); });
    TPN_Botao::LigarClique(BtBtn_Pesquisar, this, [this] { BtBtn_PesquisarClick(); });
    connect(PgCtrl_Cadastro, &QTabWidget::currentChanged, this, [this] {
        try {
            PgCtrl_CadastroChange();
        } catch (const std::exception &E) {
            TPN_Interface::ExceptionShow(this, E);
        }
    });
    connect(Grd_Grade, &QAbstractItemView::doubleClicked, this, [this] { Grd_GradeDblClick(); });
}

void TfCfg_ParametrosInternos::CriarPaginaConsulta()
{
    TbSht_Consulta = Criar<TPNTabSheet>(u"TbSht_Consulta"_s, PgCtrl_Cadastro);
    PgCtrl_Cadastro->AddPage(TbSht_Consulta, u"Consulta"_s);
    auto *layout = new QVBoxLayout(TbSht_Consulta);
    auto *filtros = new QGridLayout;
    const auto criarFiltro
        = [&](TPNEdit *&pEdit, const QString &pNome, const QString &pCaption, int pColuna) {
              pEdit = Criar<TPNEdit>(pNome, TbSht_Consulta);
              filtros->addWidget(Rotulo(pCaption, TbSht_Consulta), 0, pColuna);
              filtros->addWidget(pEdit, 1, pColuna);
          };
    criarFiltro(Ed_Codigo, u"Ed_Codigo"_s, u"  Codigo"_s, 0);
    criarFiltro(Ed_Razao, u"Ed_Razao"_s, u"  Razao Social"_s, 1);
    criarFiltro(Ed_Fantasia, u"Ed_Fantasia"_s, u"  Fantasia"_s, 2);
    criarFiltro(Ed_CnpjCpf, u"Ed_CnpjCpf"_s, u"  CNPJ / CPF"_s, 3);
    BtBtn_Pesquisar = Criar<TPNButton>(u"BtBtn_Pesquisar"_s, TbSht_Consulta);
    BtBtn_Pesquisar->setText(u"Pesquisar"_s);
    filtros->addWidget(BtBtn_Pesquisar, 1, 4);
    layout->addLayout(filtros);
    Ed_Codigo->OnKeyPress = [this](QObject *Sender, QChar &Key) { Ed_CodigoKeyPress(Sender, Key); };
    for (TPNEdit *edit : { Ed_Razao, Ed_Fantasia, Ed_CnpjCpf })
        edit->OnKeyPress = [](QObject *, QChar &Key) { Key = Key.toUpper(); };
    Grd_Grade = Criar<TPNGrid>(u"Grd_Grade"_s, TbSht_Consulta);
    Grd_Grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grd_Grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grd_Grade->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(Grd_Grade, 1);
}

void TfCfg_ParametrosInternos::CriarPaginaPrincipal()
{
    TbSht_Principal = Criar<TPNTabSheet>(u"TbSht_Principal"_s, PgCtrl_Cadastro);
    PgCtrl_Cadastro->AddPage(TbSht_Principal, u"Principal"_s);
    auto *layout = new QVBoxLayout(TbSht_Principal);
    layout->addWidget(Rotulo(u"Parametros Por Empresa:"_s, TbSht_Principal));
    auto *empresa = new QFormLayout;
    DBLbl_ID = Criar<TPNLabel>(u"DBLbl_ID"_s, TbSht_Principal);
    DBEd_Razao = Criar<TPNEdit>(u"DBEd_Razao"_s, TbSht_Principal);
    DBEd_CnpjCpf = Criar<TPNEdit>(u"DBEd_CnpjCpf"_s, TbSht_Principal);
    DBEd_InscRG = Criar<TPNEdit>(u"DBEd_InscRG"_s, TbSht_Principal);
    DBEd_CnpjCpf->OnExit = [this](QObject *) { DBEd_CnpjCpfExit(); };
    DBCmbBox_RegimeApuracao = Criar<TPNComboBox>(u"DBCmbBox_RegimeApuracao"_s, TbSht_Principal);
    DBCmbBox_CRT = Criar<TPNComboBox>(u"DBCmbBox_CRT"_s, TbSht_Principal);
    DBCmbBox_RegimeApuracao->addItems(TextosRegimeApuracaoICMS());
    DBCmbBox_CRT->addItems(TextosCRT());
    empresa->addRow(u"Codigo"_s, DBLbl_ID);
    empresa->addRow(u"Razao Social"_s, DBEd_Razao);
    empresa->addRow(u"C.N.P.J. / C.P.F."_s, DBEd_CnpjCpf);
    empresa->addRow(u"I.E. / R.G."_s, DBEd_InscRG);
    empresa->addRow(u"Regime Tributário"_s, DBCmbBox_RegimeApuracao);
    empresa->addRow(u"CRT:"_s, DBCmbBox_CRT);
    layout->addLayout(empresa);

    auto *atividade = Criar<TPNGroupBox>(u"GrpBox_Atividade"_s, TbSht_Principal);
    atividade->setTitle(u"Atividade"_s);
    auto *caixas = new QGridLayout(atividade);
    for (const TCaixaAtividade &definicao : kAtividades) {
        auto *caixa = Criar<TPNCheckBox>(QString::fromLatin1(definicao.Nome), atividade);
        caixa->setText(QString::fromUtf8(definicao.Caption));
        caixas->addWidget(caixa, int(FAtividades.size()) / 4, int(FAtividades.size()) % 4);
        FAtividades << caixa;
    }
    layout->addWidget(atividade);

    layout->addWidget(Rotulo(u"Parametros Gerais (Valido Para Todas as Empresas)"_s, TbSht_Principal));
    layout->addWidget(Rotulo(u"Emissao de Documento Fiscal:"_s, TbSht_Principal));
    auto *documentos = new QFormLayout;
    for (const TCaixaAtividade &definicao : kDocumentosFiscais) {
        auto *combo = Criar<TPNComboBox>(QString::fromLatin1(definicao.Nome), TbSht_Principal);
        combo->addItems({ TCfg_ParametroCodigos::Sim, TCfg_ParametroCodigos::Nao });
        documentos->addRow(QString::fromUtf8(definicao.Caption), combo);
        FDocumentosFiscais << combo;
    }
    layout->addLayout(documentos);
    layout->addStretch();
}

void TfCfg_ParametrosInternos::LigarCampos()
{
    TPN_Interface::SetField(
        FCns_Empresa->DataSource(), { u"ID"_s, u"RAZAO_SOCIAL"_s, u"FANTASIA"_s }, Grd_Grade);
    TPN_Interface::SetField(FCad_Empresa->DataSource(), { u"ID"_s }, DBLbl_ID);
    TPN_Interface::SetField(FCad_Empresa->DataSource(), { u"RAZAO_SOCIAL"_s }, DBEd_Razao);
    TPN_Interface::SetField(FCad_Empresa->DataSource(), { u"CNPJ_CPF"_s }, DBEd_CnpjCpf);
    TPN_Interface::SetField(FCad_Empresa->DataSource(), { u"INSCRICAO_RG"_s }, DBEd_InscRG);
    TPN_Interface::SetField(
        FCad_Fiscal->DataSource(), { u"REGIME_APURACAO_ICMS"_s }, DBCmbBox_RegimeApuracao);
    TPN_Interface::SetField(FCad_Fiscal->DataSource(), { u"CRT"_s }, DBCmbBox_CRT);
    for (int i = 0; i < FAtividades.size(); ++i)
        TPN_Interface::SetField(
            FCad_Empresa->DataSource(), { QString::fromLatin1(kAtividades[i].Campo) }, FAtividades[i]);
    for (int i = 0; i < FDocumentosFiscais.size(); ++i)
        TPN_Interface::SetField(FCfg_Parametro->DataSource(),
            { QString::fromLatin1(kDocumentosFiscais[i].Campo) }, FDocumentosFiscais[i]);
}

// A button's action shows its own errors and leaves the screen as the failure left it.
// ---- modes and loading ------------------------------------------------------------------------

bool TfCfg_ParametrosInternos::EmEdicao() const
{
    return !Btn_Novo->isEnabled();
}

void TfCfg_ParametrosInternos::ModoEdicao(bool pEditando)
{
    for (QWidget *controle :
        { static_cast<QWidget *>(DBCmbBox_RegimeApuracao), static_cast<QWidget *>(DBCmbBox_CRT) })
        controle->setEnabled(pEditando);
    for (TPNCheckBox *caixa : std::as_const(FAtividades))
        caixa->setEnabled(pEditando);
    for (TPNComboBox *combo : std::as_const(FDocumentosFiscais))
        combo->setEnabled(pEditando);
    for (QWidget *identificacao : { static_cast<QWidget *>(DBLbl_ID), static_cast<QWidget *>(DBEd_Razao),
             static_cast<QWidget *>(DBEd_InscRG) })
        identificacao->setEnabled(false);
    DBEd_CnpjCpf->setEnabled(pEditando);
    PgCtrl_Cadastro->setTabEnabled(PgConsulta, !pEditando);
    Btn_Novo->setEnabled(!pEditando);
    Btn_Editar->setEnabled(!pEditando);
    Btn_Excluir->setEnabled(!pEditando);
    Btn_Gravar->setEnabled(pEditando);
    Btn_Cancelar->setEnabled(pEditando);
    PgCtrl_Cadastro->SetActivePageIndex(pEditando ? PgPrincipal : PgConsulta);
    if (!pEditando)
        return;
    QApplication::processEvents();
    TPN_Interface::SetFocus(DBCmbBox_RegimeApuracao);
}

bool TfCfg_ParametrosInternos::ConsultaTemLinha() const
{
    const TDataSet *consulta = FCns_Empresa->DtSet();
    return consulta && consulta->Active() && !consulta->IsEmpty();
}

Variant TfCfg_ParametrosInternos::EmpresaDaConsulta() const
{
    return FCns_Empresa->DtSet()->FieldByName(u"ID"_s).AsVariant();
}

void TfCfg_ParametrosInternos::CarregarEmpresa(const Variant &pId)
{
    FCad_Empresa->LoadFromDB({ pId });
    FCad_Fiscal->LoadFromDB({ pId });
    FCfg_Parametro->LoadFromDB({ Variant(1) });
}

// A record without rows cannot be put in edit, so a company without a fiscal profile gets a
// new one to fill in.
void TfCfg_ParametrosInternos::GarantirPerfilFiscal()
{
    if (FCad_Fiscal->DtSet()->IsEmpty())
        FCad_Fiscal->Incluir();
}

void TfCfg_ParametrosInternos::MostrarPrincipal()
{
    if (PgCtrl_Cadastro->ActivePageIndex() == PgPrincipal)
        PgCtrl_CadastroChange();
    else
        PgCtrl_Cadastro->SetActivePageIndex(PgPrincipal);
}

void TfCfg_ParametrosInternos::ReabrirConsultaCom(const Variant &pId)
{
    FCns_Empresa->Fechar(true);
    FCns_Empresa->ID = pId.AsInteger();
    FCns_Empresa->Abrir();
}

// ---- events -----------------------------------------------------------------------------------

void TfCfg_ParametrosInternos::showEvent(QShowEvent *pEvento)
{
    TPNForm::showEvent(pEvento);
    FormShow();
}

void TfCfg_ParametrosInternos::FormShow()
{
    ModoEdicao(false);
    TPN_Interface::SetFocus(Ed_Razao);
}

void TfCfg_ParametrosInternos::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    TPN_Interface::KeyDown(Sender, Key, Shift, Btn_Novo, Btn_Editar, Btn_Excluir, Btn_Gravar, Btn_Cancelar);
}

void TfCfg_ParametrosInternos::FormCloseQuery(QObject *, bool &CanClose)
{
    CanClose = !EmEdicao();
}

void TfCfg_ParametrosInternos::Ed_CodigoKeyPress(QObject *Sender, QChar &Key)
{
    TPN_Interface::KeyPressNumeric(Sender, Key);
}

void TfCfg_ParametrosInternos::BtBtn_PesquisarClick()
{
    if (!Ed_Codigo->text().trimmed().isEmpty())
        FCns_Empresa->ID = Ed_Codigo->text().trimmed().toInt();
    if (!Ed_Razao->text().trimmed().isEmpty())
        FCns_Empresa->Razao = Ed_Razao->text().trimmed();
    if (!Ed_Fantasia->text().trimmed().isEmpty())
        FCns_Empresa->Fantasia = Ed_Fantasia->text().trimmed();
    if (!Ed_CnpjCpf->text().trimmed().isEmpty())
        FCns_Empresa->CNPJ_CPF = Ed_CnpjCpf->text().trimmed();
    FCns_Empresa->Abrir();
    const std::pair<const char *, const char *> titulos[]
        = { { "ID", "Codigo" }, { "RAZAO_SOCIAL", "Razao Social" }, { "FANTASIA", "Fantasia" } };
    for (const auto &[campo, titulo] : titulos)
        FCns_Empresa->DtSet()
            ->FieldByName(QString::fromLatin1(campo))
            .SetDisplayLabel(QString::fromLatin1(titulo));
}

void TfCfg_ParametrosInternos::PgCtrl_CadastroChange()
{
    if (PgCtrl_Cadastro->ActivePageIndex() != PgPrincipal || !ConsultaTemLinha())
        return;
    const TDataSetState estado = FCad_Empresa->DtSet()->State();
    if (estado == dsEdit || estado == dsInsert)
        return;
    CarregarEmpresa(EmpresaDaConsulta());
}

void TfCfg_ParametrosInternos::Grd_GradeDblClick()
{
    PgCtrl_Cadastro->SetActivePageIndex(PgPrincipal);
}

// A number another party already has: open that company, or give the number up.
void TfCfg_ParametrosInternos::DBEd_CnpjCpfExit()
{
    const int outro = FCad_Empresa->EncontraCNPJ_CPF(DBEd_CnpjCpf->text(), FCad_Empresa->DtSet()->State());
    if (outro == 0)
        return;
    if (!TPN_Mensagem::Confirmacao(u"Foi Encontrado um Registro com o mesmo CNPJ/CPF, deseja abri-lo?"_s)) {
        FCad_Empresa->Campo(u"CNPJ_CPF"_s)->Clear();
        return;
    }
    FCad_Empresa->Cancelar();
    ModoEdicao(false);
    ReabrirConsultaCom(Variant(outro));
    MostrarPrincipal();
}

void TfCfg_ParametrosInternos::Btn_NovoClick()
{
    FCad_Empresa->Incluir();
    // A new company empties its details; the installation's switches stay those of row 1.
    FCfg_Parametro->LoadFromDB({ Variant(1) });
    GarantirPerfilFiscal();
    ModoEdicao(true);
}

void TfCfg_ParametrosInternos::Btn_EditarClick()
{
    if (!ConsultaTemLinha())
        return;
    CarregarEmpresa(EmpresaDaConsulta());
    FCad_Empresa->Editar();
    GarantirPerfilFiscal();
    ModoEdicao(true);
}

void TfCfg_ParametrosInternos::Btn_ExcluirClick()
{
    if (!ConsultaTemLinha())
        return;
    MostrarPrincipal();
    if (!TPN_Mensagem::Confirmacao(TConfirmacaoMsg::CnfrmcMsgExcluir, u"a Empresa"_s))
        return;
    try {
        FCad_Empresa->Excluir();
        FCad_Empresa->SendToDB();
    } catch (const std::exception &) {
        FCad_Empresa->Cancelar();
        TPN_Mensagem::Aviso(u"Não foi possivel excluir a Empresa"_s);
    }
    FCns_Empresa->Fechar(true);
    PgCtrl_Cadastro->SetActivePageIndex(PgConsulta);
}

void TfCfg_ParametrosInternos::ValidarGravacao()
{
    const TDataSet &empresa = *FCad_Empresa->DtSet();
    bool todasNao = true;
    for (const TCaixaAtividade &definicao : kAtividades)
        todasNao = todasNao && empresa.FieldByName(QString::fromLatin1(definicao.Campo)).AsString() == u"N";
    if (todasNao)
        throw TExceptionValidacao(u"Selecione um Ramo de Atividade!"_s);
    const TField &regime = FCad_Fiscal->DtSet()->FieldByName(u"REGIME_APURACAO_ICMS"_s);
    const TField &crt = FCad_Fiscal->DtSet()->FieldByName(u"CRT"_s);
    if (regime.IsNull())
        throw TExceptionValidacao(u"Informe o regime de apuração de icms!"_s);
    if (crt.IsNull())
        throw TExceptionValidacao(u"Informe o CRT!"_s);
    switch (TCadRegimeApuracaoICMS(regime.AsInteger())) {
    case TCadRegimeApuracaoICMS::CadRegICMS_SIMPLES_NACIONAL:
        ExigirCRT(crt.AsInteger(),
            { TTrbtCRT::TrbtCRT_SimplesNacional, TTrbtCRT::TrbtCRT_SimplesNacionalExcesso },
            MensagemRegime(u"\"Simples Nacional\""_s,
                { u"Simples Nacional"_s, u"Simples Nacional - Excesso de sublimite da receita bruta"_s }));
        break;
    case TCadRegimeApuracaoICMS::CadRegICMS_Mei:
        ExigirCRT(crt.AsInteger(), { TTrbtCRT::TrbtCRT_MEI }, MensagemRegime(u"\"MEI\""_s, { u"MEI"_s }));
        break;
    case TCadRegimeApuracaoICMS::CadRegICMS_RPA:
    case TCadRegimeApuracaoICMS::CadRegICMS_LucroReal:
        ExigirCRT(crt.AsInteger(), { TTrbtCRT::TrbtCRT_RegimeNormal },
            MensagemRegime(u"\"Lucro Presumido/RPA\" ou \"Lucro Real\""_s, { u"Regime Normal"_s }));
        break;
    default:
        break;
    }
}

void TfCfg_ParametrosInternos::Btn_GravarClick()
{
    ValidarGravacao();
    FCad_Empresa->Gravar();
    FCad_Empresa->SendToDB();
    ReabrirConsultaCom(FCad_Empresa->DtSet()->FieldByName(u"ID"_s).AsVariant());
    ModoEdicao(false);
}

void TfCfg_ParametrosInternos::Btn_CancelarClick()
{
    if (!TPN_Mensagem::Confirmacao(TConfirmacaoMsg::CnfrmcMsgCancelar, u"da Empresa"_s))
        return;
    FCad_Empresa->Cancelar();
    ModoEdicao(false);
}
