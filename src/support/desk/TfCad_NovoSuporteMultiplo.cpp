#include "support/desk/TfCad_NovoSuporteMultiplo.h"

#include "access/TPN_Mensagem.h"
#include "config/TSysCfgNorvia.h"
#include "config/TSysCfgNorviaGlobals.h"
#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TField.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"
#include "shell/TRegistroTelas.h"
#include "support/desk/TAnexosSuporte.h"
#include "support/desk/TCns_SuporteTarefa.h"
#include "support/desk/TContextoClienteSuporte.h"
#include "support/desk/TOpcoesSuporte.h"
#include "support/desk/TTagsSuporte.h"
#include "support/desk/TfCadNovoSuporteCatalogo.h"
#include "support/desk/TfOtr_MensagemSuporte.h"
#include "support/tickets/TCad_NovoSuporte.h"
#include "support/tickets/TCad_NovoSuporteAtendimento.h"
#include "support/tickets/TCns_ClienteSuporte.h"
#include "support/tickets/TCns_NovoSuporte.h"
#include "ui_vcl/grids/TMultiSelect.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

#include <QMenu>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;
using namespace TPNTeclado;

namespace {

using TStatus = TNovoSuporteStatus;
constexpr auto ReadOnlyGrid = &TPNGrid::SomenteLeitura;
constexpr auto LigarGrade = &TContextoClienteSuporte::LigarGrade;

void Maiusculas(TPNEdit &pEdit)
{
    MaiusculasAoDigitar(pEdit);
}

void Oculto(QWidget &pControle)
{
    pControle.setVisible(false);
}

QString Texto(const Variant &pValor)
{
    return pValor.IsNullOrEmpty() ? QString() : pValor.AsString();
}

// A ticket in attendance is attended only by the technician who holds it.
void RecusarDeOutroTecnico(TCad_NovoSuporte &pTicket, int pTecnico)
{
    const TField &tecnico = *pTicket.Campo(u"FK_TECNICO"_s);
    if (!tecnico.IsNull() && tecnico.AsInteger() == pTecnico)
        return;
    throw TExceptionValidacao(TCad_NovoSuporte::MensagemReivindicacaoPerdida(
        pTicket.Campo(u"PROTOCOLO"_s)->AsString(), pTicket.Campo(u"LKP_TECNICO"_s)->AsString().trimmed()));
}

} // namespace

TfCad_NovoSuporteMultiplo::TfCad_NovoSuporteMultiplo(QWidget *pParent)
    : TfCad_NovoSuporteMultiplo(
        pParent, [](QObject *pDono) { return TBaseSistema::Create<TCad_NovoSuporte>(pDono); },
        TSuporteTipo::SupTp_Suporte)
{
}

TfCad_NovoSuporteMultiplo::TfCad_NovoSuporteMultiplo(
    QWidget *pParent, const TCriarCadastro &pCriar, TSuporteTipo pTipo)
    : TPNForm(pParent)
    , FSuporteTipo(pTipo)
{
    setObjectName(u"fCad_NovoSuporteMultiplo"_s);
    SetCaption(u"Atendimento de Suporte - Multiplo"_s);
    SetFormStyle(TFormStyle::fsMDIChild);
    SetKeyPreview(true);
    FCadastro = pCriar(this);
    FCadastroAtendimento = TBaseSistema::Create<TCad_NovoSuporteAtendimento>(FCadastro);
    FCadastroAnexo = TBaseSistema::Create<TCad_NovoSuporteAnexo>(FCadastro);
    FContexto = std::make_unique<TContextoClienteSuporte>(this);
    FTimerContador = new QTimer(this);
    FTimerContador->setInterval(1000);
    connect(FTimerContador, &QTimer::timeout, this,
        [this] { ExecutarProtegido(this, [this] { TimerTempoSup(); }); });
    Montar();
    Ligar();
    TPN_Interface::SetupInterface(this);
    HabilitaForm(false);
    HabilitaItem(false);
    for (TPNButton *botao : { Btn_Anexar, Btn_AnexoExcluir, Btn_ColarAnexo })
        botao->setEnabled(false);
    AtualizaCaptionAnexo();
}

TfCad_NovoSuporteMultiplo::~TfCad_NovoSuporteMultiplo() = default;

// ---- layout -----------------------------------------------------------------------------------

void TfCad_NovoSuporteMultiplo::Montar()
{
    const auto rotulo = [](TPNLabel *&pCampo, const QString &pNome) { return Kit(pCampo, pNome); };
    TPN_Layout::Montar(this,
        Coluna {
            Kit<TPNPanel>(u"Pn_Master"_s)
                .Conteudo(Grade {
                    { u"Empresa"_s, rotulo(DBLbl_ID, u"DBLbl_ID"_s),
                        rotulo(DBLbl_Empresa, u"DBLbl_Empresa"_s),
                        rotulo(DBLbl_TipoAtendimento, u"DBLbl_TipoAtendimento"_s),
                        rotulo(DBLbl_GrupoEmpresa, u"DBLbl_GrupoEmpresa"_s),
                        rotulo(DBLbl_GrpComEcommerce, u"DBLbl_GrpComEcommerce"_s),
                        rotulo(DBLbl_CNPJ, u"DBLbl_CNPJ"_s) },
                    { u"Protocolo"_s, rotulo(DBLbl_Protocolo, u"DBLbl_Protocolo"_s), u"Departamento"_s,
                        rotulo(DBLbl_Departamento, u"DBLbl_Departamento"_s), u"Status"_s,
                        rotulo(DBLbl_Status, u"DBLbl_Status"_s), Vazio() },
                    { u"Replicação"_s, rotulo(DBLbl_Replicacao, u"DBLbl_Replicacao"_s), u"Grau"_s,
                        rotulo(DBLbl_Grau, u"DBLbl_Grau"_s), u"Sistema"_s,
                        rotulo(DBLbl_TipoSistema, u"DBLbl_TipoSistema"_s), Vazio() },
                    { Kit(Lbl_Contatado, u"Lbl_Contatado"_s).Texto(u"Contatado Por"_s),
                        Kit(DBCmbBox_Contatado, u"DBCmbBox_Contatado"_s)
                            .Itens(TNovoSuporteTextos::Contatos()),
                        Kit(Lbl_AcessoRemoto, u"Lbl_AcessoRemoto"_s).Texto(u"Acesso Rmto"_s),
                        Kit(DBEd_AcessoRemoto, u"DBEd_AcessoRemoto"_s), u"Contato"_s,
                        Kit(DBEd_Contato, u"DBEd_Contato"_s).Com(Maiusculas), Vazio() },
                    { u"E-Mail"_s, Kit(DBEd_Email, u"DBEd_Email"_s).Com([](TPNEdit &pEdit) {
                         MinusculasAoDigitar(pEdit);
                         QPalette paleta = pEdit.palette();
                         paleta.setColor(QPalette::Text, Qt::blue);
                         pEdit.setPalette(paleta);
                     }),
                        Kit(Lbl_ProtocoloWpp, u"Lbl_ProtocoloWpp"_s).Texto(u"Protocolo Atendimento"_s),
                        Kit(DBEd_ProtocoloWpp, u"DBEd_ProtocoloWpp"_s).Com(Maiusculas), u"Assunto"_s,
                        Kit(DBED_Assunto, u"DBED_Assunto"_s).Com(Maiusculas), Vazio() },
                    { u"Problema"_s, Kit(DBMmo_Problema, u"DBMmo_Problema"_s).Ocupar(1, 3), u"Tag"_s,
                        Kit(Mult_Tags, u"Mult_Tags"_s).Ocupar(1, 2) },
                    { Kit(Lbl_Servico, u"Lbl_Servico"_s).Texto(u"Serviço"_s).Com(Oculto),
                        Kit(DBCmbBox_ServicoExecutado, u"DBCmbBox_ServicoExecutado"_s).Com(Oculto),
                        Kit(Lbl_DataHoraInicio, u"Lbl_DataHoraInicio"_s)
                            .Texto(u"Data/Hora Chegada"_s)
                            .Com(Oculto),
                        Kit(DBEd_DataHoraInicio, u"DBEd_DataHoraInicio"_s).Com(Oculto),
                        Kit(Lbl_DataHoraFim, u"Lbl_DataHoraFim"_s).Texto(u"Data/Hora Saida"_s).Com(Oculto),
                        Kit(DBEd_DataHoraFim, u"DBEd_DataHoraFim"_s).Com(Oculto), Vazio() },
                }),
            Kit<TPNPanel>(u"Pn_Navbar"_s)
                .Conteudo(Linha {
                    Kit(Btn_Catalogo, u"Btn_Catalogo"_s).Texto(u"Catálogo Erros"_s),
                    Kit(MnBtn_Opcoes, u"MnBtn_Opcoes"_s).Texto(u"Mais Opções"_s),
                    Estica(),
                    Kit(Btn_Editar, u"Btn_Editar"_s).Texto(u"Editar [F3]"_s),
                    Kit(Btn_Finalizar, u"Btn_Finalizar"_s).Texto(u"Finalizar [F10]"_s),
                    Kit(SpnBtn_FinalizarHelp, u"SpnBtn_FinalizarHelp"_s).Texto(u"?"_s),
                }),
            Kit(PgCtrl_Informacoes, u"PgCtrl_Informacoes"_s)
                .Paginas({
                    Pagina(TbSht_Atendimento, u"TbSht_Atendimento"_s, u"Atendimento"_s,
                        Coluna {
                            Formulario {
                                { u"Suporte"_s, rotulo(DBLbl_SuporteAtndmnt, u"DBLbl_SuporteAtndmnt"_s) },
                                { u"Departamento"_s,
                                    rotulo(DBLbl_DepartamentoAtndmnt, u"DBLbl_DepartamentoAtndmnt"_s) },
                                { u"Grau"_s, rotulo(DBLbl_GrauAtndmnt, u"DBLbl_GrauAtndmnt"_s) },
                                { u"Dt Inicio"_s, rotulo(DBLbl_DtInicioAtndmnt, u"DBLbl_DtInicioAtndmnt"_s) },
                                { u"Análise"_s, Kit(DBMm_AnaliseAtndmnt, u"DBMm_AnaliseAtndmnt"_s) },
                            },
                            Kit(DBCtrl_Historico, u"DBCtrl_Historico"_s).Com(ReadOnlyGrid).Fator(1),
                        }),
                    TContextoClienteSuporte::PaginaDeGrade(TbSht_Historico, DBGrd_Historico, u"Historico"_s),
                    TContextoClienteSuporte::PaginaDeGrade(TbSht_Sistemas, DBGrd_Sistemas, u"Sistemas"_s),
                    TContextoClienteSuporte::PaginaDeGrade(TbSht_Tarefas, DBGrd_Tarefas, u"Tarefas"_s),
                    TContextoClienteSuporte::PaginaDeGrade(
                        TbSht_Equipamentos, DBGrd_Equipamentos, u"Equipamentos"_s),
                    Pagina(TbSht_Anexos, u"TbSht_Anexos"_s, u"Anexos(0)"_s,
                        Coluna {
                            Linha {
                                Kit(Btn_AnexoAbrir, u"Btn_AnexoAbrir"_s).Texto(u"Abrir Anexo"_s),
                                Kit(Btn_AnexoDownload, u"Btn_AnexoDownload"_s).Texto(u"Download Anexo"_s),
                                Kit(Btn_AnexoExcluir, u"Btn_AnexoExcluir"_s).Texto(u"Excluir"_s),
                                Kit(Btn_Anexar, u"Btn_Anexar"_s).Texto(u"Anexar"_s),
                                Kit(Btn_ColarAnexo, u"Btn_ColarAnexo"_s).Texto(u"Colar Anexo [Ctrl+V]"_s),
                                Estica(),
                            },
                            Kit(DBGrd_Anexos, u"DBGrd_Anexos"_s).Com(ReadOnlyGrid).Fator(1),
                        }),
                })
                .Fator(1),
            Kit<TPNPanel>(u"Pn_Rodape"_s)
                .Conteudo(Linha {
                    u"Dt Inicio"_s,
                    rotulo(DBLbl_DataInicial, u"DBLbl_DataInicial"_s),
                    u"Dt Fim"_s,
                    rotulo(DBLbl_DataFinal, u"DBLbl_DataFinal"_s),
                    u"Tempo Total"_s,
                    rotulo(DBLbl_TempoTotal, u"DBLbl_TempoTotal"_s),
                    u"Resolução em"_s,
                    rotulo(DBLbl_Resolucao, u"DBLbl_Resolucao"_s),
                    u"Qtd Atend."_s,
                    rotulo(DBLbl_QtdAtendimento, u"DBLbl_QtdAtendimento"_s),
                    Estica(),
                    u"Tempo"_s,
                    Kit(Lbl_TempoSup, u"Lbl_TempoSup"_s).Texto(u"00:00:00"_s),
                }),
        });
    resize(1100, 720);
    PopMen_Opcoes = TOpcoesSuporte::CriarMenu(
        this, [this](TOpcoesSuporte::TOpcao pOpcao) { MaisOpcoesClick(int(pOpcao)); });
    MnBtn_Opcoes->setMenu(PopMen_Opcoes);
}

void TfCad_NovoSuporteMultiplo::Ligar()
{
    TAbsDtSrc *ticket = FCadastro->DataSource();
    const std::pair<const char *, QObject *> campos[] = {
        { "FK_EMPRESA", DBLbl_ID },
        { "LKP_EMPRESA", DBLbl_Empresa },
        { "LKP_TIPO_ATENDIMENTO", DBLbl_TipoAtendimento },
        { "LKP_CADASTRO_GRUPO", DBLbl_GrupoEmpresa },
        { "GRUPO_COM_ECOMMERCE", DBLbl_GrpComEcommerce },
        { "LKP_CLI_CNPJ_CPF", DBLbl_CNPJ },
        { "PROTOCOLO", DBLbl_Protocolo },
        { "LKP_DEPARTAMENTO", DBLbl_Departamento },
        { "STATUS", DBLbl_Status },
        { "REPL_TIPO", DBLbl_Replicacao },
        { "GRAU", DBLbl_Grau },
        { "LKP_TIPO_SISTEMA", DBLbl_TipoSistema },
        { "CONTATADO_POR", DBCmbBox_Contatado },
        { "ACESSO_REMOTO", DBEd_AcessoRemoto },
        { "CONTATO", DBEd_Contato },
        { "CONTATO_E_MAIL", DBEd_Email },
        { "PROTOCOLO_WHATSAPP", DBEd_ProtocoloWpp },
        { "ASSUNTO", DBED_Assunto },
        { "PROBLEMA", DBMmo_Problema },
        { "DATA_INICIAL", DBLbl_DataInicial },
        { "DATA_FINAL", DBLbl_DataFinal },
        { "TEMPO_CONCAT", DBLbl_TempoTotal },
        { "RESOLUCAO", DBLbl_Resolucao },
        { "QTDE_ATENDIMENTO", DBLbl_QtdAtendimento },
    };
    for (const auto &[campo, controle] : campos)
        TPN_Interface::SetField(ticket, { QString::fromLatin1(campo) }, controle);
    TAbsDtSrc *intervalo = FCadastroAtendimento->DataSource();
    const std::pair<const char *, QObject *> doIntervalo[] = {
        { "LKP_TECNICO", DBLbl_SuporteAtndmnt },
        { "LKP_DEPARTAMENTO", DBLbl_DepartamentoAtndmnt },
        { "GRAU", DBLbl_GrauAtndmnt },
        { "DATA_INICIAL", DBLbl_DtInicioAtndmnt },
        { "SOLUCAO", DBMm_AnaliseAtndmnt },
    };
    for (const auto &[campo, controle] : doIntervalo)
        TPN_Interface::SetField(intervalo, { QString::fromLatin1(campo) }, controle);
    LigarGrade(DBCtrl_Historico, FContexto->Intervalos->DataSource(),
        { { u"LKP_TECNICO"_s, u"Suporte"_s }, { u"LKP_DEPARTAMENTO"_s, u"Departamento"_s },
            { u"GRAU"_s, u"Grau"_s }, { u"DATA_INICIAL"_s, u"Dt Inicio"_s },
            { u"SOLUCAO"_s, u"Análise"_s } });
    FContexto->LigarGrades(this, DBGrd_Historico, DBGrd_Sistemas, DBGrd_Tarefas, DBGrd_Equipamentos);
    LigarGrade(DBGrd_Anexos, FCadastroAnexo->DataSource(),
        { { u"DESCRICAO"_s, u"Anexo"_s }, { u"LKP_USUARIO"_s, u"Usuário"_s },
            { u"DATE_TIME"_s, u"DataHora"_s } });

    TTagsSuporte::Ligar(*Mult_Tags, this);
    TPN_Botao::LigarClique(Btn_Catalogo, this, [] { TfCadNovoSuporteCatalogo::Abrir(); });
    TPN_Botao::LigarClique(Btn_Editar, this, [this] { Btn_EditarClick(); });
    TPN_Botao::LigarClique(Btn_Finalizar, this, [this] { Btn_FinalizarClick(); });
    TPN_Botao::LigarClique(SpnBtn_FinalizarHelp, this, [this] { SpnBtn_FinalizarHelpClick(); });
    const auto anexos = [this](TPNButton *pBotao, std::function<void()> pAcao) {
        TPN_Botao::LigarClique(pBotao, this, [this, pBotao, pAcao] {
            const auto depois = qScopeGuard([this, pBotao] {
                HabilitaAnexos(false);
                TPN_Interface::SetFocus(pBotao);
                AtualizaCaptionAnexo();
            });
            pAcao();
        });
    };
    anexos(Btn_Anexar, [this] { TAnexosSuporte::Anexar(*FCadastroAnexo, this); });
    anexos(Btn_ColarAnexo, [this] { TAnexosSuporte::Colar(*FCadastroAnexo); });
    anexos(Btn_AnexoExcluir,
        [this] { TAnexosSuporte::Excluir(*FCadastroAnexo, u"Deseja realmente excluir o anexo?"_s); });
    TPN_Botao::LigarClique(Btn_AnexoAbrir, this, [this] { TAnexosSuporte::Abrir(*FCadastroAnexo); });
    TPN_Botao::LigarClique(Btn_AnexoDownload, this, [this] { TAnexosSuporte::Download(*FCadastroAnexo); });
    connect(PgCtrl_Informacoes, &QTabWidget::currentChanged, this,
        [this] { ExecutarProtegido(this, [this] { PgCtrl_InformacoesChange(); }); });
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        FormKeyDown(Sender, Key, Shift);
    };
    // An attendance ends only through "Finalizar [F10]"; the tab says so instead of just staying.
    OnCloseQuery = [this](QObject *, bool &CanClose) {
        CanClose = !EmEdicao(*FCadastro);
        if (!CanClose)
            TPN_Mensagem::Aviso(
                u"Atendimento em andamento!\rFinalize-o em \"Finalizar [F10]\" para fechar a aba."_s, this);
    };
}

// ---- states -----------------------------------------------------------------------------------

bool TfCad_NovoSuporteMultiplo::EmEdicao(const TBaseSistema &pRegistro)
{
    const TAbsDtSet *linhas = pRegistro.DtSet();
    return linhas && (linhas->State() == dsEdit || linhas->State() == dsInsert);
}

bool TfCad_NovoSuporteMultiplo::EmAtendimento() const
{
    return EmEdicao(*FCadastro);
}

void TfCad_NovoSuporteMultiplo::HabilitaForm(bool pEnabled)
{
    Btn_Editar->setEnabled(!pEnabled);
    DBMmo_Problema->setReadOnly(!pEnabled);
    for (QWidget *controle : std::initializer_list<QWidget *> { DBED_Assunto, DBEd_Email, DBEd_Contato,
             DBEd_AcessoRemoto, DBCmbBox_Contatado, Btn_Finalizar, DBEd_ProtocoloWpp,
             DBCmbBox_ServicoExecutado, DBEd_DataHoraInicio, DBEd_DataHoraFim })
        controle->setEnabled(pEnabled);
    Mult_Tags->SetEnabled(pEnabled);
    if (pEnabled) {
        FTimerContador->start();
        return;
    }
    FTimerContador->stop();
    Lbl_TempoSup->setText(u"00:00:00"_s);
    QPalette paleta = Lbl_TempoSup->palette();
    paleta.setColor(QPalette::WindowText, Qt::black);
    Lbl_TempoSup->setPalette(paleta);
}

void TfCad_NovoSuporteMultiplo::HabilitaItem(bool pEnabled)
{
    DBMm_AnaliseAtndmnt->setReadOnly(!pEnabled);
}

void TfCad_NovoSuporteMultiplo::HabilitaAnexos(bool pEnabled)
{
    for (TPNButton *botao :
        { Btn_AnexoAbrir, Btn_AnexoDownload, Btn_AnexoExcluir, Btn_Anexar, Btn_ColarAnexo })
        botao->setEnabled(!pEnabled);
}

// ---- loading ----------------------------------------------------------------------------------

void TfCad_NovoSuporteMultiplo::LoadAtendimento(int pID)
{
    FCadastro->LoadFromDBChildrens({ Variant(pID) });
    FCadastroAtendimento->DtSet()->First();
    FContexto->Fechar();
    FSuporteID = 0;
    const TField &empresa = *FCadastro->Campo(u"FK_EMPRESA"_s);
    if (!empresa.IsNull()) {
        FContexto->AbrirCliente(empresa.AsInteger());
        const TAbsDtSet &intervalos = *FCadastroAtendimento->DtSet();
        FContexto->AbrirIntervalos(FCadastro->Campo(u"ID"_s)->AsInteger(),
            intervalos.IsEmpty() ? 0 : FCadastroAtendimento->Campo(u"ID"_s)->AsInteger());
    }
    Mult_Tags->Clear();
    if (pID != 0)
        TTagsSuporte::Carregar(*Mult_Tags, FCadastro->Campo(u"TAG"_s)->AsString());
    AtualizaCaptionAnexo();
    CorTipoAtendimento();
}

void TfCad_NovoSuporteMultiplo::AtualizaCaptionAnexo()
{
    PgCtrl_Informacoes->setTabText(
        PgCtrl_Informacoes->indexOf(TbSht_Anexos), TAnexosSuporte::Caption(*FCadastroAnexo));
}

void TfCad_NovoSuporteMultiplo::CorTipoAtendimento()
{
    TContextoClienteSuporte::CorTipoAtendimento(
        DBLbl_TipoAtendimento, *FCadastro->Campo(u"LKP_TIPO_ATENDIMENTO"_s));
}

void TfCad_NovoSuporteMultiplo::MostrarAtendimento()
{
    PgCtrl_Informacoes->setCurrentWidget(TbSht_Atendimento);
}

int TfCad_NovoSuporteMultiplo::StatusAtual() const
{
    const TField &status = *FCadastro->Campo(u"STATUS"_s);
    return status.IsNull() ? -1 : status.AsInteger();
}

int TfCad_NovoSuporteMultiplo::Tecnico() const
{
    return GSysCfgNorvia().Usuario().FuncionarioID;
}

// ---- starts -----------------------------------------------------------------------------------

void TfCad_NovoSuporteMultiplo::AbrirIntervalo()
{
    FCadastroAtendimento->Gravar();
    FCadastro->Gravar();
    FCadastro->SendToDB();
    LoadAtendimento(FCadastro->Campo(u"ID"_s)->AsInteger());
    FCadastro->Editar();
    FCadastroAtendimento->Editar();
    HabilitaForm(true);
    HabilitaItem(true);
    HabilitaAnexos(false);
}

void TfCad_NovoSuporteMultiplo::IncluirComIntervalo(int pEmpresa, const std::function<void()> &pAntesDeGravar)
{
    FCadastro->InformacoesTecnico();
    FCadastro->CadSuporteBloqueado();
    FCadastro->SetGerarProtocoloAutomaticamente(false);
    MostrarAtendimento();
    LoadAtendimento(0);
    Mult_Tags->Clear();
    FCadastro->Incluir();
    FCadastro->Campo(u"PROTOCOLO"_s)->SetAsString(FProtocoloManual);
    FCadastro->Campo(u"FK_EMPRESA"_s)->SetAsInteger(pEmpresa);
    pAntesDeGravar();
    FCadastroAtendimento->Incluir();
    AbrirIntervalo();
}

void TfCad_NovoSuporteMultiplo::NovoAtendimento(int pEmpresa)
{
    IncluirComIntervalo(pEmpresa, [this] {
        PreencherContato();
        if (Externo())
            FCadastro->Campo(u"CONTATADO_POR"_s)->SetAsInteger(int(TSuporteContatado::TSupCtt_Interno));
        CorTipoAtendimento();
    });
    FocarContato();
    MostrarObservacoes();
}

void TfCad_NovoSuporteMultiplo::Atender(int pID, bool pMitigado)
{
    FCadastro->InformacoesTecnico();
    LoadAtendimento(pID);
    const int status = StatusAtual();
    if (status != int(TStatus::NvSupSt_EmEspera)
        && !(pMitigado && status == int(TStatus::NvSupSt_EmAtendimento)))
        throw TExceptionValidacao(u"Somente suportes com Status \"Em Espera\" podem ser Atendidos!"_s);
    if (status == int(TStatus::NvSupSt_EmEspera)) {
        FCadastro->ReivindicarCarregado(TStatus::NvSupSt_EmEspera, Tecnico());
        LoadAtendimento(pID);
    } else {
        RecusarDeOutroTecnico(*FCadastro, Tecnico());
    }
    FCadastro->Editar();
    FCadastroAtendimento->Incluir();
    AbrirIntervalo();
    FocarContato();
    MostrarObservacoes();
}

void TfCad_NovoSuporteMultiplo::EditarAtendimento(int pID)
{
    FCadastro->InformacoesTecnico();
    LoadAtendimento(pID);
    MostrarAtendimento();
    FCadastro->Editar();
    FCadastro->Campo(u"STATUS"_s)->SetAsInteger(int(TStatus::NvSupSt_EmAtendimento));
    FCadastroAtendimento->Incluir();
    AbrirIntervalo();
    FocarContato();
}

void TfCad_NovoSuporteMultiplo::IniciarSuporteAguardando(int pSuporteID)
{
    FCadastro->InformacoesTecnico();
    MostrarAtendimento();
    LoadAtendimento(pSuporteID);
    if (StatusAtual() != int(TStatus::NvSupSt_Aguardando))
        return;
    FCadastro->ReivindicarCarregado(TStatus::NvSupSt_Aguardando, Tecnico());
    LoadAtendimento(pSuporteID);
    FCadastro->Editar();
    FCadastro->Campo(u"STATUS"_s)->SetAsInteger(int(TStatus::NvSupSt_EmAtendimento));
    FCadastroAtendimento->Incluir();
    FCadastro->Campo(u"DATA_INICIAL"_s)
        ->SetAsVariant(FCadastroAtendimento->Campo(u"DATA_INICIAL"_s)->AsVariant());
    AbrirIntervalo();
    PreencherContato();
    TPN_Interface::SetFocus(DBED_Assunto);
}

void TfCad_NovoSuporteMultiplo::IniciarSuporteEmEspera(int pSuporteID)
{
    FCadastro->InformacoesTecnico();
    MostrarAtendimento();
    LoadAtendimento(pSuporteID);
    if (StatusAtual() != int(TStatus::NvSupSt_EmEspera))
        return;
    FCadastro->ReivindicarCarregado(TStatus::NvSupSt_EmEspera, Tecnico());
    LoadAtendimento(pSuporteID);
    FCadastro->Editar();
    FCadastro->Campo(u"STATUS"_s)->SetAsInteger(int(TStatus::NvSupSt_EmAtendimento));
    FCadastroAtendimento->Incluir();
    AbrirIntervalo();
    PreencherContato();
    FocarContato();
}

void TfCad_NovoSuporteMultiplo::IniciarAcompanhamento(
    int pCliente, int pAcompanhamentoItemID, const Variant &pTags)
{
    IncluirComIntervalo(pCliente, [this, &pTags, pAcompanhamentoItemID] {
        FCadastro->Campo(u"TAG"_s)->SetAsString(Texto(pTags));
        TTagsSuporte::Carregar(*Mult_Tags, Texto(pTags));
        FCadastro->LigarContatoAcompanhamento(pAcompanhamentoItemID);
    });
    MostrarAtendimento();
    PreencherContato();
    FocarContato();
    MostrarObservacoes();
}

// The customer's e-mail and WhatsApp number stay in the edited ticket until it is finished.
void TfCad_NovoSuporteMultiplo::PreencherContato()
{
    const TField &empresa = *FCadastro->Campo(u"FK_EMPRESA"_s);
    if (empresa.IsNull())
        return;
    TAbsDataBase &base = *TBaseDadosPadrao::BD();
    const Variant cliente = empresa.AsVariant();
    FCadastro->Campo(u"CONTATO_E_MAIL"_s)
        ->SetAsString(Texto(base.GetLookup(cliente, u"ID"_s, u"CADASTRO"_s,
            u"COALESCE(E_MAIL,E_MAIL_ALTERNATIVO)"_s, QString(), nullptr, false)));
    QString whatsapp;
    for (const char *tipo : { "TIPO_ENDERECO = 0", "TIPO_ENDERECO = 1" }) {
        whatsapp = Texto(base.GetLookup(cliente, u"FK_CADASTRO"_s, u"CADASTRO_ENDERECO"_s, u"WHATSAPP"_s,
            QString::fromLatin1(tipo), nullptr, false));
        if (!whatsapp.isEmpty())
            break;
    }
    FCadastro->Campo(u"WHATSAPP"_s)->SetAsString(whatsapp.isEmpty() ? QString() : u"55"_s + whatsapp);
}

void TfCad_NovoSuporteMultiplo::MostrarObservacoes()
{
    const TField &empresa = *FCadastro->Campo(u"FK_EMPRESA"_s);
    if (empresa.IsNull())
        return;
    TAbsDataBase &base = *TBaseDadosPadrao::BD();
    const QString cliente = Texto(base.GetLookup(
        empresa.AsVariant(), u"ID"_s, u"CADASTRO"_s, u"CLIENTE_OBSERVACAO"_s, QString(), nullptr, false));
    const int grupoID = TOpcoesSuporte::GrupoDoCliente(empresa.AsInteger());
    const QString grupo = grupoID == 0 ? QString()
                                       : Texto(base.GetLookup(Variant(grupoID), u"ID"_s, u"CADASTRO_GRUPO"_s,
                                           u"GRUPO_OBSERVACAO"_s, QString(), nullptr, false));
    if (cliente.trimmed().isEmpty() && grupo.trimmed().isEmpty())
        return;
    TfOtr_MensagemSuporte::Mostrar(this, { grupo, cliente }, 5);
}

void TfCad_NovoSuporteMultiplo::FocarContato()
{
    TPN_Interface::SetFocus(
        DBCmbBox_Contatado->isVisible() ? static_cast<QWidget *>(DBCmbBox_Contatado) : DBEd_AcessoRemoto);
}

void TfCad_NovoSuporteMultiplo::Btn_EditarClick()
{
    const int status = StatusAtual();
    if (status != int(TStatus::NvSupSt_EmAtendimento) && status != int(TStatus::NvSupSt_Aguardando))
        throw TExceptionValidacao(u"Somente suportes com Status \"Aguardando\" podem ser Editados!"_s);
    if (FCadastro->Campo(u"FK_TECNICO"_s)->AsInteger() != Tecnico())
        throw TExceptionValidacao(u"Somente Suporte do próprio usuário pode ser editado!"_s);
    EditarAtendimento(FCadastro->Campo(u"ID"_s)->AsInteger());
}

// ---- clock, pages, menu and keys --------------------------------------------------------------

void TfCad_NovoSuporteMultiplo::TimerTempoSup()
{
    const TField &inicio = *FCadastroAtendimento->Campo(u"DATA_INICIAL"_s);
    if (inicio.IsNull())
        return;
    const TDateTime agora = TBaseDadosPadrao::BD()->GetDateTime();
    const qint64 segundos = std::abs(Rtl::MilliSecondsBetween(agora, inicio.AsDateTime())) / 1000;
    const qint64 minutos = segundos / 60;
    Lbl_TempoSup->setText(
        QString::asprintf("%02lld:%02lld:%02lld", segundos / 3600, minutos % 60, segundos % 60));
    const int limite = FCadastro->TempoUsuario();
    if (limite == 0 || minutos < limite || FCadastro->TempoEsgotadoAviso())
        return;
    QPalette paleta = Lbl_TempoSup->palette();
    paleta.setColor(QPalette::WindowText, Qt::red);
    Lbl_TempoSup->setPalette(paleta);
    FCadastro->SetTempoEsgotadoAviso(true);
    TPN_Mensagem::Aviso(u"Tempo limite do usuário esgotado!"_s);
}

// The customer's earlier tickets are read once per loaded ticket, when their page is shown.
void TfCad_NovoSuporteMultiplo::PgCtrl_InformacoesChange()
{
    if (PgCtrl_Informacoes->currentWidget() != TbSht_Historico || FCadastro->DtSet()->IsEmpty())
        return;
    const int id = FCadastro->Campo(u"ID"_s)->AsInteger();
    if (id == FSuporteID)
        return;
    const TField &empresa = *FCadastro->Campo(u"FK_EMPRESA"_s);
    FContexto->AbrirHistorico(empresa.IsNull() ? 0 : empresa.AsInteger(), FSuporteTipo);
    FSuporteID = id;
}

void TfCad_NovoSuporteMultiplo::MaisOpcoesClick(int pOpcao)
{
    const TField &empresa = *FCadastro->Campo(u"FK_EMPRESA"_s);
    ExecutarProtegido(this, [this, pOpcao, cliente = empresa.IsNull() ? 0 : empresa.AsInteger()] {
        TOpcoesSuporte::Executar(TOpcoesSuporte::TOpcao(pOpcao), cliente, this);
    });
}

void TfCad_NovoSuporteMultiplo::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    // The chip editor takes Enter and F5 itself.
    if ((Key == VK_RETURN || Key == VK_F5) && Mult_Tags->EdPesquisa()->hasFocus())
        return;
    if (TOpcoesSuporte::TeclaDeBotao(Key, { { VK_F3, Btn_Editar }, { VK_F10, Btn_Finalizar } }))
        return;
    if (TOpcoesSuporte::Atalho(
            Key, Shift, [this](TOpcoesSuporte::TOpcao pOpcao) { MaisOpcoesClick(int(pOpcao)); }))
        return;
    if (Shift.testFlag(Qt::ControlModifier) && PgCtrl_Informacoes->currentWidget() == TbSht_Anexos
        && TOpcoesSuporte::TeclaDeBotao(Key, { { quint16('V'), Btn_ColarAnexo } }))
        return;
    // Escape would drop what was typed in the attendance; it ends only by finishing.
    if (Key == VK_ESCAPE && EmAtendimento()) {
        Key = 0;
        return;
    }
    TPN_Interface::KeyDown(Sender, Key, Shift, false);
}

// ---- variants ---------------------------------------------------------------------------------

TFCad_NovoSuporteExternoMultiplo::TFCad_NovoSuporteExternoMultiplo(QWidget *pParent)
    : TfCad_NovoSuporteMultiplo(
        pParent, [](QObject *pDono) { return TBaseSistema::Create<TCad_NovoSuporteExterno>(pDono); },
        TSuporteTipo::SupTp_SuporteExterno)
{
    setObjectName(u"FCad_NovoSuporteExternoMultiplo"_s);
    SetCaption(u"Suporte Externo"_s);
    for (QWidget *controle :
        std::initializer_list<QWidget *> { Lbl_Contatado, DBCmbBox_Contatado, Lbl_ProtocoloWpp })
        controle->hide();
    SpnBtn_FinalizarHelp->hide();
}

TFCad_NovoSuporteInternoMultiplo::TFCad_NovoSuporteInternoMultiplo(QWidget *pParent)
    : TfCad_NovoSuporteMultiplo(
        pParent, [](QObject *pDono) { return TBaseSistema::Create<TCad_NovoSuporteInterno>(pDono); },
        TSuporteTipo::SupTp_SuporteInterno)
{
    setObjectName(u"FCad_NovoSuporteInternoMultiplo"_s);
    SetCaption(u"Suporte Interno"_s);
    SpnBtn_FinalizarHelp->hide();
}

TFCad_NovoTarefaInternaMultiplo::TFCad_NovoTarefaInternaMultiplo(QWidget *pParent)
    : TfCad_NovoSuporteMultiplo(
        pParent, [](QObject *pDono) { return TBaseSistema::Create<TCad_NovoTarefaInterna>(pDono); },
        TSuporteTipo::SupTp_TarefaSuporte)
{
    setObjectName(u"FCad_NovoTarefaInternaMultiplo"_s);
    SpnBtn_FinalizarHelp->hide();
}
