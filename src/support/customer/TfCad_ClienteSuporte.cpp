#include "support/customer/TfCad_ClienteSuporte.h"

#include "agenda/appointments/TOtr_Agenda.h"
#include "core/Rtl_Format.h"
#include "core/TExceptions.h"
#include "customers/TCad_Autorizacao.h"
#include "customers/TCad_CadastroEndereco.h"
#include "customers/TCad_CadastroFuncionamento.h"
#include "customers/TCad_Cliente.h"
#include "customers/TCad_ClienteSistema.h"
#include "customers/TCad_EmpresasGrupo.h"
#include "customers/TCns_ClienteReplicacao.h"
#include "customers/TPesquisaCliente.h"
#include "customers/TfOtr_DetalhesHistoricoReplicacao.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TBasePesquisa.h"
#include "data/dataset/TDataSet.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "lookup/catalogue/TPN_ConsultaEspecifica.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"
#include "support/customer/TClienteSuporteAgenda.h"
#include "support/customer/TClienteSuporteAutorizacao.h"
#include "support/customer/TClienteSuporteECommerce.h"
#include "support/customer/TClienteSuporteSAT.h"
#include "support/customer/TCns_ClienteSuporte.h"
#include "support/customer/TCns_ClienteSuporteHospedagem.h"
#include "support/tickets/TCns_ClienteSuporte.h"
#include "ui_vcl/layout/TGroupBoxDinamico.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"

#include <QCoreApplication>
#include <QScopeGuard>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;
using namespace TPNTeclado;

QPointer<TfCad_ClienteSuporte> fCad_ClienteSuporte;

namespace {

const QColor kCorNegativado(255, 149, 149);
// The seller lookup of every seller kind.
const TVendedorTipo kQualquerTipoVendedor = static_cast<TVendedorTipo>(255);

int ColunaDoCampo(const TPNGrid *pGrade, const QString &pCampo)
{
    const TPNGridDataLink *link = TPNGridDataLink::De(pGrade);
    for (int coluna = 0; coluna < pGrade->model()->columnCount(); ++coluna)
        if (const TField *campo = link->CampoDaColuna(coluna);
            campo && campo->FieldName().compare(pCampo, Qt::CaseInsensitive) == 0)
            return coluna;
    return -1;
}

// A negativated customer's row on light red, every other row on white; black text always.
void PintarLinha(const TPNGrid *pGrade, QStyleOptionViewItem &Option, const QModelIndex &Index)
{
    const int operacao = ColunaDoCampo(pGrade, u"LKP_OPERACAO"_s);
    const bool negativado
        = operacao >= 0 && Index.siblingAtColumn(operacao).data(Qt::EditRole).toString() == u"0"_s;
    const QColor fundo = negativado ? kCorNegativado : QColor(Qt::white);
    Option.backgroundBrush = fundo;
    Option.palette.setColor(QPalette::Base, fundo);
    Option.palette.setColor(QPalette::Highlight, fundo);
    Option.palette.setColor(QPalette::Text, Qt::black);
    Option.palette.setColor(QPalette::HighlightedText, Qt::black);
    if (Index.column() == ColunaDoCampo(pGrade, u"LKP_REPL_TIPO"_s))
        Option.displayAlignment = Qt::AlignCenter;
}

int Numero(const TPNEdit *pEdit)
{
    return pEdit->text().trimmed().toInt();
}

bool Preenchido(const TPNEdit *pEdit)
{
    return !pEdit->text().trimmed().isEmpty();
}

} // namespace

TfCad_ClienteSuporte::TfCad_ClienteSuporte(QWidget *pParent)
    : TPNForm(pParent)
{
    setObjectName(u"fCad_ClienteSuporte"_s);
    SetCaption(u"Cadastro de Cliente"_s);
    SetFormStyle(TFormStyle::fsMDIChild);
    SetWindowState(Qt::WindowMaximized);
    SetKeyPreview(true);
    CriarObjetos();
    Montar(this,
        Coluna {
            Kit(PgCtrl_Cadastro, u"PgCtrl_Cadastro"_s)
                .Paginas({
                    Pagina(TabSht_Consulta, u"TabSht_Consulta"_s, u"Consulta"_s, PaginaConsulta()),
                    Pagina(TabSht_Principal, u"TabSht_Principal"_s, u"Principal"_s, PaginaPrincipal()),
                    PaginaClienteAgenda(),
                    PaginaClienteECommerce(),
                })
                .Fator(1),
        });
    LigarCampos();
    LigarGrades();
    LigarAcoes();
    LigarCaixasPesquisa();
    CmbBox_Status->setCurrentIndex(1);
    CmbBox_TipoSistema->setCurrentIndex(2);
    CmbBox_TipoAtendimento->setCurrentIndex(2);
    CmbBox_UF->setCurrentIndex(-1);
    DBCmbBox_AtualizaFiscalAtivo->setCurrentIndex(1);
    fCad_ClienteSuporte = this;
}

// The group borrows the customer's transaction, so it goes first.
TfCad_ClienteSuporte::~TfCad_ClienteSuporte()
{
    delete FCad_EmpresasGrupo;
}

// The customer's details are created with it as their owner, so that its save writes them in
// its transaction; the company group is no detail but shares that transaction, so that the
// support notes write the customer and its group in one commit.
void TfCad_ClienteSuporte::CriarObjetos()
{
    FConsulta = TBasePesquisa::Create<TCns_ClienteSuporte>(this);
    FCadastro = TBaseSistema::Create<TCad_Cliente>(this);
    FEndFaturamento = TBaseSistema::Create<TCad_CadastroEnderecoFaturamento>(FCadastro);
    FEndCobranca = TBaseSistema::Create<TCad_CadastroEnderecoCobranca>(FCadastro);
    FSistema = TBasePesquisa::Create<TCns_ClienteSistema>(this);
    FCns_BaseLegalControle = TBasePesquisa::Create<TCns_BaseLegalControle>(this);
    FCad_ECommerce = TBaseSistema::Create<TCad_CadastroECommerce>(FCadastro);
    FCad_ClienteSAT = TBaseSistema::Create<TCad_CadastroClienteSAT>(FCadastro);
    FCad_ClienteSistema = TBaseSistema::Create<TCad_ClienteSistema>(FCadastro);
    FCad_Autorizacao = TBaseSistema::Create<TCad_Autorizacao>(FCadastro);
    FCad_Funcionamento = TBaseSistema::Create<TCad_CadastroFuncionamento>(FCadastro);
    FClienteSuporteEquip = TBasePesquisa::Create<TCns_ClienteSuporteEquipamento>(this);
    FCad_EmpresasGrupo = TBaseSistema::Create<TCad_EmpresasGrupo>(FCadastro->Transaction());
    FCns_Replicacao = TBasePesquisa::Create<TCns_ClienteReplicacao>(this);
    FCns_ViewProtocolo = TBasePesquisa::Create<TCns_ViewProtocolo>(this);
    FAgenda = new TOtr_Agenda(this);
    FCns_Hospedagem = TBasePesquisa::Create<TCns_ClienteSuporteHospedagem>(this);
    FCns_Modulos = TBasePesquisa::Create<TCns_ClienteModulos>(this);
}

void TfCad_ClienteSuporte::LigarAcoes()
{
    const std::pair<TPNButton *, void (TfCad_ClienteSuporte::*)()> acoes[] = {
        { Btn_Pesquisar, &TfCad_ClienteSuporte::Btn_PesquisarClick },
        { Btn_LimparPesquisa, &TfCad_ClienteSuporte::Btn_LimparPesquisaClick },
        { Btn_PesquisaSimples, &TfCad_ClienteSuporte::Btn_PesquisaSimplesClick },
        { Btn_LimparPesquisaSimples, &TfCad_ClienteSuporte::Btn_LimparPesquisaClick },
        { Btn_Editar_DadosAdicionais, &TfCad_ClienteSuporte::Btn_Editar_DadosAdicionaisClick },
        { Btn_Salvar_DadosAdicionais, &TfCad_ClienteSuporte::Btn_Salvar_DadosAdicionaisClick },
        { Btn_Cancelar_DadosAdicionais, &TfCad_ClienteSuporte::Btn_Cancelar_DadosAdicionaisClick },
    };
    for (const auto &[botao, acao] : acoes)
        TPN_Botao::LigarClique(botao, this, [this, acao] { (this->*acao)(); });
    connect(PgCtrl_Cadastro, &QTabWidget::currentChanged, this,
        [this] { ExecutarProtegido(this, [this] { PgCtrl_CadastroChange(); }); });
    connect(Grd_Grade, &QAbstractItemView::doubleClicked, this, [this] { Grd_GradeDblClick(); });
    connect(Grd_HistoricoReplicacao, &QAbstractItemView::doubleClicked, this,
        [this] { ExecutarProtegido(this, [this] { AbrirDetalhesHistorico(); }); });
    TPN_Interface::SetDrawColumnCell(
        Grd_Grade, [this](QObject *, QStyleOptionViewItem &Option, const QModelIndex &Index) {
            PintarLinha(Grd_Grade, Option, Index);
        });
    for (TPNButtonEdit *campo : { BtnEd_Versao, BtnEd_Sistema, BtnEd_GrupoEmpresa, BtnEd_Representante }) {
        campo->OnButtonClick
            = [this, campo](QObject *) { ExecutarProtegido(this, [&] { ShowPesquisa(campo); }); };
        connect(campo, &QLineEdit::editingFinished, this,
            [this, campo] { ExecutarProtegido(this, [&] { ExitShowPesquisa(campo); }); });
    }
    connect(Ed_CnpjCpf, &QLineEdit::editingFinished, this, [this] { Ed_CnpjCpfExit(); });
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        FormKeyDown(Sender, Key, Shift);
    };
    OnCloseQuery = [this](QObject *Sender, bool &CanClose) { FormCloseQuery(Sender, CanClose); };
}

void TfCad_ClienteSuporte::LigarCaixasPesquisa()
{
    TPesquisaCliente::AlternarCaixas(grpBox_Cadastros, GrpBoxDin_PesquisaSimples);
}

// ---- showing, keys, closing -------------------------------------------------------------------

void TfCad_ClienteSuporte::showEvent(QShowEvent *pEvento)
{
    TPNForm::showEvent(pEvento);
    FormShow();
}

void TfCad_ClienteSuporte::FormShow()
{
    HabilitaEdicao(false);
    FPaginaSAT->HabilitaSAT(false);
    FPaginaAutorizacao->HabilitaAutorizacao(false);
    AbrirModoConsulta();
    DBMemo_Observacao->setEnabled(true);
    DBMemo_Observacao->setReadOnly(true);
}

void TfCad_ClienteSuporte::AbrirModoConsulta()
{
    TPesquisaCliente::AbrirModoConsulta(GrpBoxDin_PesquisaSimples, ED_Consulta, Ed_Razao);
}

// The browse state: the customer's own data are shown, never typed into.
void TfCad_ClienteSuporte::HabilitaEdicao(bool pHabilita)
{
    PgCtrl_Cadastro->setTabEnabled(PgCtrl_Cadastro->indexOf(TabSht_Consulta), true);
    for (QWidget *area : std::initializer_list<QWidget *> {
             Pn_Geral, TabSht_EndFaturamento, TabSht_DadosAdicionais, TabSht_Autorizacao })
        TPN_Interface::HabilitaCampos(area, pHabilita);
    DBCmbBox_AtualizaFiscalAtivo->setEnabled(false);
    DBChk_Cliente->setEnabled(false);
    EstadoDadosAdicionais(false);
    QCoreApplication::processEvents();
    PgCtrl_Cadastro->setCurrentWidget(TabSht_Consulta);
    TPN_Interface::SetFocus(Ed_Razao);
}

void TfCad_ClienteSuporte::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    QWidget *foco = focusWidget();
    if (Key == VK_F4 && PgCtrl_Cadastro->currentWidget() == TabSht_Consulta) {
        Btn_LimparPesquisa->click();
        Key = 0;
    } else if (Key == VK_F5 && foco && qobject_cast<TPNButtonEdit *>(foco)
        && grpBox_Cadastros->isAncestorOf(foco)) {
        ShowPesquisa(static_cast<TPNButtonEdit *>(foco));
        Key = 0;
    } else if (Key == VK_RETURN && foco == ED_Consulta && Preenchido(ED_Consulta)) {
        Btn_PesquisaSimples->click();
        Key = 0;
    }
    TPN_Interface::KeyDown(Sender, Key, Shift, true);
}

void TfCad_ClienteSuporte::FormCloseQuery(QObject *, bool &CanClose)
{
    CanClose = !ClienteEmEdicao();
}

// ---- opening a customer -----------------------------------------------------------------------

bool TfCad_ClienteSuporte::ClienteEmEdicao() const
{
    const TAbsDtSet &cliente = *FCadastro->DtSet();
    return cliente.State() == dsEdit || cliente.State() == dsInsert;
}

bool TfCad_ClienteSuporte::ConsultaTemLinha() const
{
    const TDataSet *lista = FConsulta->DtSet();
    return lista && lista->Active() && !lista->IsEmpty();
}

int TfCad_ClienteSuporte::IdDaConsulta() const
{
    return FConsulta->DtSet()->FieldByName(u"ID"_s).AsInteger();
}

void TfCad_ClienteSuporte::RecusarSeEditando(const QString &pMensagem) const
{
    if (ClienteEmEdicao())
        throw TExceptionValidacao(pMensagem);
}

void TfCad_ClienteSuporte::ReabrirConsultaCom(int pClienteID)
{
    FConsulta->Fechar(true);
    FConsulta->ID = pClienteID;
    FConsulta->Abrir();
}

void TfCad_ClienteSuporte::GetCliente(int pClienteID)
{
    RecusarSeEditando(
        u"Não é possivel abrir este cliente,\rpois já existe um cadastro de cliente sendo incluido ou editado"_s);
    ReabrirConsultaCom(pClienteID);
    CarregaCliente(pClienteID);
    PgCtrl_Cadastro->setCurrentWidget(TabSht_Principal);
}

void TfCad_ClienteSuporte::GetClienteAgenda(int pClienteID)
{
    RecusarSeEditando(
        u"Não é possivel abrir este cliente,\rpois já existe um cadastro de cliente sendo incluido ou editado"_s);
    ReabrirConsultaCom(pClienteID);
    if (PgCtrl_Cadastro->currentWidget() != TabSht_Consulta)
        CarregaCliente(pClienteID);
    PgCtrl_Cadastro->setCurrentWidget(TabSht_Agenda);
}

void TfCad_ClienteSuporte::getRegistro(int pID, const Variant &pTipo)
{
    RecusarSeEditando(
        u"Não é possível abrir este registro,\rpois já existe um registro sendo incluído ou editado."_s);
    setUpdatesEnabled(false);
    // Whatever happens below, "Principal" shows, and its page change loads the listed customer.
    const auto mostrar = qScopeGuard([this] {
        PgCtrl_Cadastro->setCurrentWidget(TabSht_Principal);
        setUpdatesEnabled(true);
    });
    PgCtrl_Cadastro->setCurrentWidget(TabSht_Consulta);
    FConsulta->Fechar(true);
    if (Ed_Codigo->isVisible() && Ed_Codigo->isEnabled())
        TPN_Interface::SetFocus(Ed_Codigo);
    Ed_Codigo->clear();
    QCoreApplication::processEvents();
    if (!pTipo.IsNullOrEmpty())
        return;
    ReabrirConsultaCom(pID);
    if (!ConsultaTemLinha())
        throw TExceptionValidacao(u"Não é possivel abrir este registro,\rpois não existe este código"_s);
    FCadastro->LoadFromDB({ Variant(IdDaConsulta()) });
}

void TfCad_ClienteSuporte::CarregaCliente(int pClienteID)
{
    const Variant cliente(pClienteID);
    for (TBaseSistema *registro :
        std::initializer_list<TBaseSistema *> { FCadastro, FEndCobranca, FEndFaturamento, FCad_ClienteSistema,
            FCad_ECommerce, FCad_ClienteSAT, FCad_Autorizacao, FCad_Funcionamento })
        registro->LoadFromDB({ cliente });
    FCns_BaseLegalControle->Fechar(true);
    FCns_BaseLegalControle->ID_Cadastro = pClienteID;
    FCns_BaseLegalControle->Abrir();
    FCns_Hospedagem->Fechar(true);
    FCns_Hospedagem->Cliente = pClienteID;
    FCns_Hospedagem->Abrir();
    FClienteSuporteEquip->Fechar(true);
    FClienteSuporteEquip->ID = pClienteID;
    FClienteSuporteEquip->Abrir();
    FCns_Replicacao->Fechar(true);
    FCns_Replicacao->FIDCadastro = pClienteID;
    FCns_Replicacao->Abrir();
    FCns_ViewProtocolo->Fechar(true);
    FCns_ViewProtocolo->FCadastroID = pClienteID;
    FCns_ViewProtocolo->Abrir();
    FPaginaECommerce->AtualizaUsoDisco();
    const TField *grupo = FCadastro->DtSet()->IsEmpty() ? nullptr : FCadastro->Campo(u"FK_CADASTRO_GRUPO"_s);
    FCad_EmpresasGrupo->LoadFromDB({ grupo && !grupo->IsNull() ? grupo->AsVariant() : Variant(0) });
    FPaginaECommerce->PesquisaModulos();
    MostrarReplicacaoConfigurada();
}

void TfCad_ClienteSuporte::MostrarReplicacaoConfigurada()
{
    const TDataSet &cliente = *FCadastro->DtSet();
    Chk_ReplConfigurada->setChecked(
        !cliente.IsEmpty() && FCadastro->Campo(u"LKP_DATA_CENTER"_s)->AsString() == u"SIM"_s);
    if (cliente.IsEmpty())
        DBCmbBox_AtualizaFiscalAtivo->setCurrentIndex(1);
}

void TfCad_ClienteSuporte::PgCtrl_CadastroChange()
{
    QWidget *pagina = PgCtrl_Cadastro->currentWidget();
    if (pagina == TabSht_Agenda)
        FPaginaAgenda->Entrar();
    if (pagina != TabSht_Consulta && ConsultaTemLinha()) {
        const int cliente = IdDaConsulta();
        CarregaCliente(cliente);
        CorTipoAtendimento();
        FSistema->Fechar(true);
        FSistema->ID = cliente;
        FSistema->Abrir();
    }
    if (pagina == TabSht_ECommerce)
        MostrarEtapas();
    if (pagina == TabSht_Principal)
        PgCtrl_Outros->setCurrentWidget(TabSht_EndFaturamento);
}

void TfCad_ClienteSuporte::MostrarEtapas()
{
    FPaginaECommerce->LimpaEtapas();
    if (!ConsultaTemLinha())
        return;
    const Variant etapas = TBaseDadosPadrao::BD()->GetLookup(
        Variant(IdDaConsulta()), u"ID"_s, u"CADASTRO"_s, u"ECM_JSON_ETAPAS"_s, QString(), nullptr, false);
    FJson = etapas.IsNull() ? QString() : etapas.AsString();
    if (!FJson.isEmpty())
        FPaginaECommerce->DesenhaEtapas(FJson);
}

// ---- "Consulta" -------------------------------------------------------------------------------

void TfCad_ClienteSuporte::CopiarFiltrosAvancados()
{
    if (Preenchido(Ed_Codigo))
        FConsulta->ID = Rtl::StrToInt(Ed_Codigo->text().trimmed());
    const std::pair<TPNEdit *, QString TCns_ClienteSuporte::*> textos[] = {
        { Ed_Razao, &TCns_ClienteSuporte::Razao },
        { Ed_Fantasia, &TCns_ClienteSuporte::Fantasia },
        { Ed_CnpjCpf, &TCns_ClienteSuporte::CNPJ_CPF_Diferenciado },
        { Ed_Logradouro, &TCns_ClienteSuporte::Logradouro },
        { Ed_Cidade, &TCns_ClienteSuporte::Cidade },
    };
    for (const auto &[edit, filtro] : textos)
        if (Preenchido(edit))
            FConsulta->*filtro = edit->text().trimmed();
    const std::pair<TPNEdit *, int TCns_ClienteSuporte::*> numeros[] = {
        { BtnEd_Versao, &TCns_ClienteSuporte::Versao },
        { BtnEd_Sistema, &TCns_ClienteSuporte::Sistema },
        { BtnEd_GrupoEmpresa, &TCns_ClienteSuporte::Empresa_Grupo },
        { BtnEd_Representante, &TCns_ClienteSuporte::RepresentanteID },
    };
    for (const auto &[edit, filtro] : numeros)
        if (Preenchido(edit))
            FConsulta->*filtro = Rtl::StrToInt(edit->text().trimmed());
    if (!CmbBox_UF->currentText().trimmed().isEmpty())
        FConsulta->UF = CmbBox_UF->currentText();
    FConsulta->Telefone = TPesquisaCliente::Telefone(*ED_Telefone);
    FConsulta->TipoSistema = CmbBox_TipoSistema->currentText() == u"Todos"_s
        ? TCns_Cadastro::Nenhum
        : CmbBox_TipoSistema->currentIndex();
    FConsulta->Status = CmbBox_Status->currentIndex();
    FConsulta->TipoAtendimento = quint8(CmbBox_TipoAtendimento->currentIndex());
}

void TfCad_ClienteSuporte::Btn_PesquisarClick()
{
    FConsulta->Fechar(true);
    CopiarFiltrosAvancados();
    FConsulta->ChaveConsulta.clear();
    FConsulta->Abrir();
}

void TfCad_ClienteSuporte::Btn_PesquisaSimplesClick()
{
    FConsulta->Fechar(true);
    FConsulta->ChaveConsulta = TPesquisaCliente::PalavrasChave(ED_Consulta->text());
    FConsulta->Status = 1;
    FConsulta->Abrir();
}

void TfCad_ClienteSuporte::EsvaziarRegistros()
{
    for (TBaseSistema *registro :
        std::initializer_list<TBaseSistema *> { FCadastro, FEndFaturamento, FEndCobranca, FCad_ECommerce,
            FCad_ClienteSAT, FCad_ClienteSistema, FCad_Autorizacao, FCad_Funcionamento, FCad_EmpresasGrupo })
        registro->LoadFromDB({ Variant(0) });
    for (TBasePesquisa *consulta :
        std::initializer_list<TBasePesquisa *> { FCns_BaseLegalControle, FClienteSuporteEquip,
            FCns_Replicacao, FCns_ViewProtocolo, FSistema, FCns_Hospedagem, FCns_Modulos })
        consulta->Fechar(true);
    FPaginaECommerce->AtualizaUsoDisco();
    MostrarReplicacaoConfigurada();
}

void TfCad_ClienteSuporte::Btn_LimparPesquisaClick()
{
    for (TPNEdit *edit : { ED_Consulta, Ed_Razao, Ed_Fantasia, Ed_CnpjCpf, Ed_Codigo, Ed_Logradouro,
             Ed_Cidade, static_cast<TPNEdit *>(BtnEd_Versao), static_cast<TPNEdit *>(BtnEd_GrupoEmpresa),
             static_cast<TPNEdit *>(BtnEd_Representante), static_cast<TPNEdit *>(BtnEd_Sistema) })
        edit->clear();
    for (TPNLabel *rotulo : { Lbl_Versao, Lbl_GrupoEmpresa, Lbl_Representante, Lbl_Sistema })
        rotulo->clear();
    CmbBox_Status->setCurrentIndex(1);
    CmbBox_TipoSistema->setCurrentIndex(2);
    CmbBox_UF->setCurrentIndex(-1);
    CmbBox_TipoAtendimento->setCurrentIndex(2);
    ED_Telefone->clear();
    FConsulta->Fechar(true);
    EsvaziarRegistros();
    TPN_Interface::SetFocus(
        GrpBoxDin_PesquisaSimples->Aberto() ? static_cast<QWidget *>(ED_Consulta) : Ed_Razao);
}

void TfCad_ClienteSuporte::Grd_GradeDblClick()
{
    PgCtrl_Cadastro->setCurrentWidget(TabSht_Principal);
}

void TfCad_ClienteSuporte::ShowPesquisa(TPNButtonEdit *pCampo)
{
    int escolhido = 0;
    if (pCampo == BtnEd_Versao)
        escolhido = TPN_ConsultaEspecifica::Versao(QString(), QString());
    else if (pCampo == BtnEd_Sistema)
        escolhido = TPN_ConsultaEspecifica::Sistema(QString(), QString());
    else if (pCampo == BtnEd_GrupoEmpresa)
        escolhido = TPN_Consulta::EmpresaGrupo(QString(), false);
    else
        escolhido = TPN_Consulta::Vendedor(kQualquerTipoVendedor, 0);
    if (escolhido == 0)
        return;
    TPN_Interface::SetValue(pCampo, escolhido);
    if (pCampo->hasFocus())
        MoverFocoAdiante(this);
}

// A number that names nothing is emptied, so that it never reaches the filter.
void TfCad_ClienteSuporte::ExitShowPesquisa(TPNButtonEdit *pCampo)
{
    struct TAlvo {
        TPNButtonEdit *Campo;
        TPNLabel *Rotulo;
        const char *Tabela;
        const char *Coluna;
    };
    const TAlvo alvos[] = {
        { BtnEd_Versao, Lbl_Versao, "VERSAO", "DESCRICAO" },
        { BtnEd_Sistema, Lbl_Sistema, "SISTEMA", "DESCRICAO" },
        { BtnEd_GrupoEmpresa, Lbl_GrupoEmpresa, "CADASTRO_GRUPO", "DESCRICAO" },
        { BtnEd_Representante, Lbl_Representante, "CADASTRO", "RAZAO_SOCIAL" },
    };
    for (const TAlvo &alvo : alvos) {
        if (alvo.Campo != pCampo)
            continue;
        const Variant descricao = Preenchido(pCampo)
            ? TBaseDadosPadrao::BD()->GetLookup(Variant(Numero(pCampo)), u"ID"_s,
                QString::fromLatin1(alvo.Tabela), QString::fromLatin1(alvo.Coluna), QString(), nullptr, false)
            : Variant::Null();
        if (descricao.IsNullOrEmpty()) {
            pCampo->clear();
            alvo.Rotulo->clear();
        } else
            alvo.Rotulo->setText(descricao.AsString());
    }
}

// The filter compares the text as shown with the stored one, so the eleven or fourteen
// characters of a CPF or CNPJ get its punctuation on leaving the field.
void TfCad_ClienteSuporte::Ed_CnpjCpfExit()
{
    TPesquisaCliente::FormatarCnpjCpf(*Ed_CnpjCpf);
}

// ---- "Dados Adicionais" -----------------------------------------------------------------------

void TfCad_ClienteSuporte::EstadoDadosAdicionais(bool pEditando)
{
    DBMemo_OutrasObservacoes->setEnabled(pEditando);
    for (QWidget *controle : std::initializer_list<QWidget *> { Chk_ReplConfigurada, DBCmbBox_TipoSistema,
             DBCmbBox_Replicacao, DBCmbBox_RepFranquia, DBEd_UsuarioSuporte })
        controle->setEnabled(false);
    Btn_Editar_DadosAdicionais->setEnabled(!pEditando);
    Btn_Salvar_DadosAdicionais->setEnabled(pEditando);
    Btn_Cancelar_DadosAdicionais->setEnabled(pEditando);
    DBCmbBox_AtualizaFiscalAtivo->setEnabled(
        pEditando && FCadastro->Campo(u"REPL_TIPO"_s)->AsString() == u"Multiloja"_s);
}

void TfCad_ClienteSuporte::Btn_Editar_DadosAdicionaisClick()
{
    if (FCadastro->DtSet()->IsEmpty())
        return;
    FCadastro->Editar();
    TPN_Interface::HabilitaCampos(TabSht_DadosAdicionais, true);
    EstadoDadosAdicionais(true);
}

void TfCad_ClienteSuporte::Btn_Salvar_DadosAdicionaisClick()
{
    if (!ClienteEmEdicao())
        return;
    FCadastro->Gravar();
    FCadastro->SendToDB();
    EstadoDadosAdicionais(false);
}

void TfCad_ClienteSuporte::Btn_Cancelar_DadosAdicionaisClick()
{
    if (!ClienteEmEdicao())
        return;
    FCadastro->Cancelar();
    EstadoDadosAdicionais(false);
}

void TfCad_ClienteSuporte::CorTipoAtendimento()
{
    const bool preferencial
        = !FCadastro->DtSet()->IsEmpty() && FCadastro->Campo(u"LKP_TIPO_ATENDIMENTO"_s)->AsInteger() == 1;
    QPalette paleta = DBLbl_TipoAtendimento->palette();
    paleta.setColor(QPalette::WindowText, preferencial ? QColor(0, 0, 255) : QColor(Qt::black));
    DBLbl_TipoAtendimento->setPalette(paleta);
}

void TfCad_ClienteSuporte::AbrirDetalhesHistorico()
{
    const TDataSet *historico = FCns_ViewProtocolo->DtSet();
    const QString protocolo = historico && historico->Active() && !historico->IsEmpty()
        ? historico->FieldByName(u"PROTOCOLO"_s).AsString()
        : QString();
    TfOtr_DetalhesHistoricoReplicacao detalhes(this, protocolo);
    detalhes.ShowModal();
}
