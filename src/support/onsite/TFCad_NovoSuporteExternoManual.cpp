#include "support/onsite/TFCad_NovoSuporteExternoManual.h"

#include "access/TPN_Mensagem.h"
#include "config/TSysCfgNorvia.h"
#include "config/TSysCfgNorviaGlobals.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "customers/tokens/TTelaToken.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TPN_Anexo.h"
#include "data/dataset/TDataSet.h"
#include "data/dataset/TField.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"
#include "reports/TfRel_.h"
#include "support/desk/TAnexosSuporte.h"
#include "support/desk/TContextoClienteSuporte.h"
#include "support/desk/TOpcoesSuporte.h"
#include "support/desk/TTagsSuporte.h"
#include "support/desk/TfCadNovoSuporteCatalogo.h"
#include "support/onsite/TCad_NovoSuporteExternoManualInfo.h"
#include "support/onsite/TCns_NovoSuporteUsuarioExternoManual.h"
#include "support/tasks/TLegendaTarefas.h"
#include "support/tickets/TCad_NovoSuporte.h"
#include "support/tickets/TCad_NovoSuporteAtendimento.h"
#include "ui_fmx/controls/TfOtr_ConsultaTipo.h"
#include "ui_vcl/dialogs/TDialogoArquivo.h"
#include "ui_vcl/grids/TMultiSelect.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"

#include <QMenu>
#include <QScopedValueRollback>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;
using namespace TPNTeclado;

QPointer<TFCad_NovoSuporteExternoManual> fCad_NovoSuporteExternoManual;

namespace {

using TStatus = TNovoSuporteStatus;
constexpr auto SomenteLeitura = &TPNGrid::SomenteLeitura;
constexpr auto LigarGrade = &TContextoClienteSuporte::LigarGrade;

constexpr int kIntervaloPesquisa = 300000;
const QString kMascaraData = u"!99/99/9999;1; "_s;
const QString kMascaraDataHora = u"99/99/9999 99:99:99;1; "_s;
const QColor kPausado(255, 255, 185);
const QColor kFinalizado(192, 220, 192);

enum TOpcaoFinalizacao : quint8 { Concluido = 0, Pausar = 1, Cancelado = 255 };

// A customer's, group's or department's name: as long as the record makes it, so the layout
// gives it the room there is rather than the room its text asks for.
void TextoLivre(TPNLabel &pRotulo)
{
    pRotulo.setSizePolicy(QSizePolicy::Ignored, pRotulo.sizePolicy().verticalPolicy());
}

bool Vazio(const TField &pCampo)
{
    return pCampo.IsNull() || pCampo.AsString().trimmed().isEmpty();
}

void Exigir(bool pPreenchido, const QString &pMensagem)
{
    if (!pPreenchido)
        throw TExceptionValidacao(pMensagem);
}

// The date typed in a filter box; an impossible one stops the search with the date routine's error.
TDate DataDigitada(const TPNMaskEdit *pEdit)
{
    return Rtl::StrToDate(pEdit->TextoMascarado().trimmed());
}

bool EmEdicaoRegistro(const TBaseSistema &pRegistro)
{
    const TAbsDtSet *linhas = pRegistro.DtSet();
    return linhas && (linhas->State() == dsEdit || linhas->State() == dsInsert);
}

bool TemLinha(const TBaseSistema &pRegistro)
{
    const TAbsDtSet *linhas = pRegistro.DtSet();
    return linhas && linhas->Active() && !linhas->IsEmpty();
}

} // namespace

TFCad_NovoSuporteExternoManual::TFCad_NovoSuporteExternoManual(QWidget *pParent)
    : TPNForm(pParent)
{
    setObjectName(u"FCad_NovoSuporteExternoManual"_s);
    SetCaption(u"Suporte Externo Manual"_s);
    SetFormStyle(TFormStyle::fsMDIChild);
    SetKeyPreview(true);
    FCadastro = TBaseSistema::Create<TCad_NovoSuporteExternoManual>(this);
    FCadastroAtendimento = TBaseSistema::Create<TCad_NovoSuporteAtendimento>(FCadastro);
    FCadastroAnexo = TBaseSistema::Create<TCad_NovoSuporteAnexo>(FCadastro);
    FCadastroExternoManual = TBaseSistema::Create<TCad_NovoSuporteExternoManualInfo>(FCadastro);
    FContexto = std::make_unique<TContextoClienteSuporte>(this);
    FConsultaAtendimentoUsuario = TBasePesquisa::Create<TCns_NovoSuporteUsuarioExternoManual>(this);
    FTimer = new QTimer(this);
    FTimer->setInterval(kIntervaloPesquisa);
    connect(FTimer, &QTimer::timeout, this, [this] {
        if (PgCtrl_Suporte->currentWidget() == TbSht_Atendimentos)
            ExecutarProtegido(this, [this] { PesquisasContinuas(); });
    });
    TPN_Layout::Montar(this,
        Coluna {
            Kit<TPNPanel>(u"Pn_Navbar"_s)
                .Conteudo(Linha {
                    Kit(Btn_Novo, u"Btn_Novo"_s).Texto(u"Novo [F2]"_s),
                    Kit(Btn_Finalizar, u"Btn_Finalizar"_s).Texto(u"Finalizar [F10]"_s),
                    Kit(Btn_Cancelar, u"Btn_Cancelar"_s).Texto(u"Cancelar"_s),
                    Kit(MnBtn_Opcoes, u"MnBtn_Opcoes"_s).Texto(u"Mais Opções"_s),
                    Kit(Btn_Editar, u"Btn_Editar"_s).Texto(u"Editar [F3]"_s),
                    Estica(),
                    Kit(Btn_Catalogo, u"Btn_Catalogo"_s).Texto(u"Catálogo Erros"_s),
                }),
            Kit(PgCtrl_Suporte, u"PgCtrl_Suporte"_s)
                .Paginas({
                    Pagina(
                        TbSht_Atendimentos, u"TbSht_Atendimentos"_s, u"Atendimentos"_s, PaginaAtendimentos()),
                    Pagina(TbSht_Dados, u"TbSht_Dados"_s, u"Dados"_s, PaginaDados()),
                })
                .Fator(1),
        });
    resize(1150, 760);
    PopMen_Opcoes = TOpcoesSuporte::CriarMenu(
        this, [this](TOpcoesSuporte::TOpcao pOpcao) { MaisOpcoesClick(int(pOpcao)); });
    MnBtn_Opcoes->setMenu(PopMen_Opcoes);
    Ligar();
    TPN_Interface::SetupInterface(this);
    HabilitaForm(false);
    HabilitaItem(false);
    HabilitaAnexos(false);
    for (TPNButton *botao : { Btn_AnexoNovo, Btn_AnexoEditar, Btn_AnexoExcluir })
        botao->setEnabled(false);
    AtualizaCaption();
    FTimer->start();
    fCad_NovoSuporteExternoManual = this;
}

TFCad_NovoSuporteExternoManual::~TFCad_NovoSuporteExternoManual() = default;

// ---- layout -----------------------------------------------------------------------------------

TItem TFCad_NovoSuporteExternoManual::PaginaAtendimentos()
{
    const auto data = [](TPNMaskEdit &pEdit) { pEdit.AplicarMascara(kMascaraData); };
    return Coluna {
        Kit<TPNPanel>(u"Pn_Filtro"_s)
            .Conteudo(Coluna {
                Kit<TPNLabel>(u"Lbl_TituloFiltro"_s).Texto(u"Atendimentos"_s),
                Grade {
                    { u"Período (Inicio)"_s, Kit(MskEd_DtIni, u"MskEd_DtIni"_s).Com(data), u"à"_s,
                        Kit(MskEd_DtFim, u"MskEd_DtFim"_s).Com(data), u"Protocolo"_s,
                        Kit(Ed_Codigo, u"Ed_Codigo"_s).Com(MaiusculasAoDigitar).Ocupar(1, 2) },
                    { u"Empresa"_s, Kit(BtnEd_Empresa, u"BtnEd_Empresa"_s),
                        Kit(Lbl_Empresa, u"Lbl_Empresa"_s).Ocupar(1, 2), u"Suporte"_s,
                        Kit(BtnEd_Suporte, u"BtnEd_Suporte"_s), Kit(Lbl_Suporte, u"Lbl_Suporte"_s) },
                },
                Linha { Estica(), Kit(Btn_Atualizar, u"Btn_Atualizar"_s).Texto(u"Pesquisar"_s),
                    Kit(Btn_LimparPesquisa, u"Btn_LimparPesquisa"_s).Texto(u"Limpar Pesquisa"_s) },
            }),
        Kit(DBGrd_Aberto, u"DBGrd_Aberto"_s).Com(SomenteLeitura).Fator(1),
        TLegendaTarefas::Legenda({ { QColor(Qt::white), u"  Em Atendimento"_s }, { kPausado, u"  Pausado"_s },
            { kFinalizado, u"  Finalizado"_s } }),
    };
}

TItem TFCad_NovoSuporteExternoManual::PaginaDados()
{
    const auto dataHora = [](TPNMaskEdit &pEdit) { pEdit.AplicarMascara(kMascaraDataHora); };
    const auto rotulo = [](TPNLabel *&pCampo, const QString &pNome) { return Kit(pCampo, pNome); };
    return Coluna {
        Kit<TPNPanel>(u"Pn_Master"_s)
            .Conteudo(Grade {
                { u"Empresa"_s,
                    Linha { Kit(DBEd_Empresa, u"DBEd_Empresa"_s),
                        rotulo(DBLbl_Empresa, u"DBLbl_Empresa"_s).Com(TextoLivre).Fator(1) }
                        .Ocupar(1, 3) },
                { Vazio(),
                    Linha { rotulo(DBLbl_TipoAtendimento, u"DBLbl_TipoAtendimento"_s),
                        rotulo(DBLbl_GrupoEmpresa, u"DBLbl_GrupoEmpresa"_s).Com(TextoLivre).Fator(1) }
                        .Ocupar(1, 3) },
                { u"Procotolo"_s, rotulo(DBLbl_Protocolo, u"DBLbl_Protocolo"_s), u"Departamento"_s,
                    rotulo(DBLbl_Departamento, u"DBLbl_Departamento"_s).Com(TextoLivre) },
                { u"Status"_s, rotulo(DBLbl_Status, u"DBLbl_Status"_s), u"Contato"_s,
                    Kit(DBEd_Contato, u"DBEd_Contato"_s).Com(MaiusculasAoDigitar) },
                { u"Rep. Franquia"_s, rotulo(DBLbl_RepFranquia, u"DBLbl_RepFranquia"_s), u"Replicação"_s,
                    rotulo(DBLbl_Replicacao, u"DBLbl_Replicacao"_s) },
                { u"Assunto"_s, Kit(DBED_Assunto, u"DBED_Assunto"_s).Com(MaiusculasAoDigitar), u"Acesso Rmto"_s,
                    Kit(DBEd_AcessoRemoto, u"DBEd_AcessoRemoto"_s) },
                { u"Problema"_s, Kit(DBMmo_Problema, u"DBMmo_Problema"_s).Ocupar(1, 3) },
                { u"Tag"_s, Kit(Mult_Tags, u"Mult_Tags"_s).Ocupar(1, 3) },
                { u"Serviço"_s,
                    Kit(DBCmbBox_ServicoExecutado, u"DBCmbBox_ServicoExecutado"_s)
                        .Itens(TCad_NovoSuporteExternoManualInfo::Categorias()),
                    u"Contatado Por"_s,
                    Kit(DBCmbBox_Contatado, u"DBCmbBox_Contatado"_s).Itens(TNovoSuporteTextos::Contatos()) },
                { u"Data/Hora Chegada"_s, Kit(DBEd_DataHoraInicio, u"DBEd_DataHoraInicio"_s).Com(dataHora),
                    u"Data/Hora Saida"_s, Kit(DBEd_DataHoraFim, u"DBEd_DataHoraFim"_s).Com(dataHora) },
            }),
        PaginasInformacoes(),
        Kit<TPNPanel>(u"Pn_Rodape"_s)
            .Conteudo(Coluna {
                Linha { u"Dt Inicio"_s, rotulo(DBLbl_DataInicial, u"DBLbl_DataInicial"_s), u"Dt Fim"_s,
                    rotulo(DBLbl_DataFinal, u"DBLbl_DataFinal"_s), Estica() },
                Linha { u"Tempo Total"_s, rotulo(DBLbl_TempoTotal, u"DBLbl_TempoTotal"_s), u"Resolução em"_s,
                    rotulo(DBLbl_Resolucao, u"DBLbl_Resolucao"_s), u"Qtd Atend."_s,
                    rotulo(DBLbl_QtdAtendimento, u"DBLbl_QtdAtendimento"_s), Estica() },
            }),
    };
}

TItem TFCad_NovoSuporteExternoManual::PaginasInformacoes()
{
    return Kit(PgCtrl_Informacoes, u"PgCtrl_Informacoes"_s)
        .Paginas({
            Pagina(TbSht_Atendimento, u"TbSht_Atendimento"_s, u"Atendimento"_s,
                Coluna {
                    Formulario {
                        { u"Suporte"_s,
                            Linha { Kit(DBBtnEd_SuporteAtndMnt, u"DBBtnEd_SuporteAtndMnt"_s),
                                Kit(DBLbl_SuporteAtndmnt, u"DBLbl_SuporteAtndmnt"_s).Fator(1) } },
                        { u"Dt Inicio"_s, Kit(DBLbl_DtInicioAtndmnt, u"DBLbl_DtInicioAtndmnt"_s) },
                        { u"Análise"_s, Kit(DBMm_AnaliseAtndmnt, u"DBMm_AnaliseAtndmnt"_s) },
                    },
                    Kit(DBCtrl_Historico, u"DBCtrl_Historico"_s).Com(SomenteLeitura).Fator(1),
                }),
            TContextoClienteSuporte::PaginaDeGrade(TbSht_Historico, DBGrd_Historico, u"Historico"_s),
            TContextoClienteSuporte::PaginaDeGrade(TbSht_Sistemas, DBGrd_Sistemas, u"Sistemas"_s),
            TContextoClienteSuporte::PaginaDeGrade(TbSht_Tarefas, DBGrd_Tarefas, u"Tarefas"_s),
            TContextoClienteSuporte::PaginaDeGrade(TbSht_Equipamentos, DBGrd_Equipamentos, u"Equipamentos"_s),
            Pagina(TbSht_Anexos, u"TbSht_Anexos"_s, u"Anexos(0)"_s,
                Coluna {
                    Formulario { { u"Arquivo"_s, Kit(BtnEd_AnexoArquivo, u"BtnEd_AnexoArquivo"_s) } },
                    Linha {
                        Kit(Btn_AnexoNovo, u"Btn_AnexoNovo"_s).Texto(u"Novo"_s),
                        Kit(Btn_AnexoEditar, u"Btn_AnexoEditar"_s).Texto(u"Editar"_s),
                        Kit(Btn_AnexoExcluir, u"Btn_AnexoExcluir"_s).Texto(u"Excluir"_s),
                        Kit(Btn_AnexoGravar, u"Btn_AnexoGravar"_s).Texto(u"Gravar"_s),
                        Kit(Btn_AnexoCancelar, u"Btn_AnexoCancelar"_s).Texto(u"Cancelar"_s),
                        Kit(Btn_AnexoAbrir, u"Btn_AnexoAbrir"_s).Texto(u"Abrir Anexo"_s),
                        Kit(Btn_AnexoDownload, u"Btn_AnexoDownload"_s).Texto(u"Download Anexo"_s),
                        Estica(),
                    },
                    Kit(DBGrd_Anexos, u"DBGrd_Anexos"_s).Com(SomenteLeitura).Fator(1),
                }),
        })
        .Fator(1);
}

// ---- wiring -----------------------------------------------------------------------------------

void TFCad_NovoSuporteExternoManual::Ligar()
{
    LigarCampos();
    LigarPesquisas();
    LigarAnexos();
    TTagsSuporte::Ligar(*Mult_Tags, this);
    TPN_Botao::LigarClique(Btn_Novo, this, [this] { Btn_NovoClick(); });
    TPN_Botao::LigarClique(Btn_Editar, this, [this] { Btn_EditarClick(); });
    TPN_Botao::LigarClique(Btn_Finalizar, this, [this] { Btn_FinalizarClick(); });
    TPN_Botao::LigarClique(Btn_Cancelar, this, [this] { Btn_CancelarClick(); });
    TPN_Botao::LigarClique(Btn_Catalogo, this, [] { TfCadNovoSuporteCatalogo::Abrir(); });
    TPN_Botao::LigarClique(Btn_Atualizar, this, [this] { Btn_AtualizarClick(); });
    TPN_Botao::LigarClique(Btn_LimparPesquisa, this, [this] { Btn_LimparPesquisaClick(); });
    connect(PgCtrl_Suporte, &QTabWidget::currentChanged, this,
        [this] { ExecutarProtegido(this, [this] { PgCtrl_SuporteChange(); }); });
    connect(DBGrd_Aberto, &QAbstractItemView::doubleClicked, this,
        [this] { ExecutarProtegido(this, [this] { DBGrd_AbertoDblClick(); }); });
    TPN_Interface::SetDrawColumnCell(
        DBGrd_Aberto, [this](QObject *, QStyleOptionViewItem &Option, const QModelIndex &Index) {
            const QString status = TLegendaTarefas::ValorDaLinha(DBGrd_Aberto, Index, u"STATUS"_s);
            if (status == QString::number(int(TStatus::NvSupSt_EmAtendimento)))
                TLegendaTarefas::Pintar(Option, Qt::white);
            else if (status == QString::number(int(TStatus::NvSupSt_Aguardando)))
                TLegendaTarefas::Pintar(Option, kPausado);
            else if (status == QString::number(int(TStatus::NvSupSt_Finalizado)))
                TLegendaTarefas::Pintar(Option, kFinalizado);
        });
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        FormKeyDown(Sender, Key, Shift);
    };
    // The list is shown first; a ticket in edit stays as it is, so nothing typed is lost.
    OnCloseQuery = [this](QObject *, bool &CanClose) {
        MostrarPagina(TbSht_Atendimentos);
        CanClose = !EmEdicao();
        if (!CanClose)
            TPN_Mensagem::Aviso(
                u"O suporte em edição deve ser finalizado ou pausado antes de fechar a tela!"_s, this);
    };
}

void TFCad_NovoSuporteExternoManual::LigarCampos()
{
    TAbsDtSrc *ticket = FCadastro->DataSource();
    const std::pair<const char *, QObject *> campos[] = {
        { "FK_EMPRESA", DBEd_Empresa },
        { "LKP_EMPRESA", DBLbl_Empresa },
        { "LKP_TIPO_ATENDIMENTO", DBLbl_TipoAtendimento },
        { "LKP_CADASTRO_GRUPO", DBLbl_GrupoEmpresa },
        { "PROTOCOLO", DBLbl_Protocolo },
        { "LKP_DEPARTAMENTO", DBLbl_Departamento },
        { "STATUS", DBLbl_Status },
        { "REPLICACAO_FRANQUIA", DBLbl_RepFranquia },
        { "REPL_TIPO", DBLbl_Replicacao },
        { "CONTATO", DBEd_Contato },
        { "ASSUNTO", DBED_Assunto },
        { "PROBLEMA", DBMmo_Problema },
        { "ACESSO_REMOTO", DBEd_AcessoRemoto },
        { "CONTATADO_POR", DBCmbBox_Contatado },
        { "DATA_INICIAL", DBLbl_DataInicial },
        { "DATA_FINAL", DBLbl_DataFinal },
        { "TEMPO_TOTAL", DBLbl_TempoTotal },
        { "RESOLUCAO", DBLbl_Resolucao },
        { "QTDE_ATENDIMENTO", DBLbl_QtdAtendimento },
    };
    for (const auto &[campo, controle] : campos)
        TPN_Interface::SetField(ticket, { QString::fromLatin1(campo) }, controle, false);
    TAbsDtSrc *info = FCadastroExternoManual->DataSource();
    TPN_Interface::SetField(info, { u"CATEGORIA"_s }, DBCmbBox_ServicoExecutado, false);
    TPN_Interface::SetField(info, { u"DATA_INICIAL"_s }, DBEd_DataHoraInicio, false);
    TPN_Interface::SetField(info, { u"DATA_FINAL"_s }, DBEd_DataHoraFim, false);
    TAbsDtSrc *intervalo = FCadastroAtendimento->DataSource();
    TPN_Interface::SetField(intervalo, { u"FK_TECNICO"_s }, DBBtnEd_SuporteAtndMnt, false);
    TPN_Interface::SetField(intervalo, { u"LKP_TECNICO"_s }, DBLbl_SuporteAtndmnt, false);
    TPN_Interface::SetField(intervalo, { u"DATA_INICIAL"_s }, DBLbl_DtInicioAtndmnt, false);
    TPN_Interface::SetField(intervalo, { u"SOLUCAO"_s }, DBMm_AnaliseAtndmnt, false);
    LigarGrade(DBGrd_Aberto, FConsultaAtendimentoUsuario->DataSource(),
        { { u"DATA_INICIAL"_s, u"Data/Hora Inicio"_s }, { u"DATA_FINAL"_s, u"Data/Hora Final"_s },
            { u"PROTOCOLO_CONSULTA"_s, u"Protocolo"_s }, { u"LKP_TIPO_ATENDIMENTO"_s, u"Tipo Atendimento"_s },
            { u"FK_EMPRESA"_s, u"ID"_s }, { u"LKP_EMPRESA"_s, u"Empresa"_s },
            { u"LKP_TECNICO"_s, u"Suporte"_s }, { u"ASSUNTO"_s, u"Assunto"_s },
            { u"STATUS"_s, u"Status"_s } });
    LigarGrade(DBCtrl_Historico, FContexto->Intervalos->DataSource(),
        { { u"FK_TECNICO"_s, u"Cód."_s }, { u"LKP_TECNICO"_s, u"Suporte"_s },
            { u"DATA_INICIAL"_s, u"Dt Inicio"_s }, { u"SOLUCAO"_s, u"Análise"_s } });
    FContexto->LigarGrades(this, DBGrd_Historico, DBGrd_Sistemas, DBGrd_Tarefas, DBGrd_Equipamentos);
    LigarGrade(DBGrd_Anexos, FCadastroAnexo->DataSource(),
        { { u"DESCRICAO"_s, u"Anexo"_s }, { u"LKP_USUARIO"_s, u"Usuário"_s },
            { u"DATE_TIME"_s, u"DataHora"_s } });
    TPN_Interface::setLink(Lbl_Empresa, BtnEd_Empresa, TRelDinamicoTipoLkp::RelDinTpLkp_Cliente);
}

void TFCad_NovoSuporteExternoManual::LigarPesquisas()
{
    const auto pesquisa = [this](TPNButtonEdit *pEdit, std::function<int()> pConsulta) {
        pEdit->OnButtonClick = [this, pEdit, pConsulta](QObject *) {
            ExecutarProtegido(this, [&] { TTelaToken::EscreverEscolha(this, pEdit, pConsulta()); });
        };
    };
    const auto cliente = [] { return TPN_Consulta::Cliente(QString()); };
    const auto funcionario = [] { return TPN_Consulta::Funcionario(QString()); };
    pesquisa(BtnEd_Empresa, cliente);
    pesquisa(BtnEd_Suporte, funcionario);
    pesquisa(DBEd_Empresa, cliente);
    pesquisa(DBBtnEd_SuporteAtndMnt, funcionario);
    for (const auto &[edit, rotulo] :
        { std::pair { BtnEd_Empresa, Lbl_Empresa }, std::pair { BtnEd_Suporte, Lbl_Suporte } })
        edit->OnExit = [edit, rotulo](QObject *) {
            TTelaToken::NomeDoCodigo(edit, rotulo, u"CADASTRO"_s, u"RAZAO_SOCIAL"_s, QString());
        };
    DBEd_Empresa->OnExit = [this](QObject *) { CorTipoAtendimento(); };
    for (TPNButtonEdit *edit : { BtnEd_Empresa, BtnEd_Suporte, DBEd_Empresa, DBBtnEd_SuporteAtndMnt })
        edit->OnKeyPress = [](QObject *Sender, QChar &Key) { TPN_Interface::KeyPressNumeric(Sender, Key); };
}

void TFCad_NovoSuporteExternoManual::LigarAnexos()
{
    TPN_Botao::LigarClique(Btn_AnexoNovo, this, [this] { Btn_AnexoNovoClick(); });
    TPN_Botao::LigarClique(Btn_AnexoEditar, this, [this] { Btn_AnexoEditarClick(); });
    TPN_Botao::LigarClique(Btn_AnexoExcluir, this, [this] { Btn_AnexoExcluirClick(); });
    TPN_Botao::LigarClique(Btn_AnexoGravar, this, [this] { Btn_AnexoGravarClick(); });
    TPN_Botao::LigarClique(Btn_AnexoCancelar, this, [this] { Btn_AnexoCancelarClick(); });
    TPN_Botao::LigarClique(Btn_AnexoAbrir, this, [this] { TAnexosSuporte::Abrir(*FCadastroAnexo); });
    TPN_Botao::LigarClique(Btn_AnexoDownload, this, [this] { TAnexosSuporte::Download(*FCadastroAnexo); });
    BtnEd_AnexoArquivo->OnButtonClick
        = [this](QObject *) { ExecutarProtegido(this, [this] { BtnEd_AnexoArquivoButtonClick(); }); };
}

// ---- states -----------------------------------------------------------------------------------

bool TFCad_NovoSuporteExternoManual::EmEdicao() const
{
    return EmEdicaoRegistro(*FCadastro);
}

void TFCad_NovoSuporteExternoManual::HabilitaForm(bool pEnabled)
{
    Btn_Novo->setEnabled(!pEnabled);
    Btn_Editar->setEnabled(!pEnabled);
    for (QWidget *controle : std::initializer_list<QWidget *> { DBEd_Empresa, DBED_Assunto, DBEd_Contato,
             DBEd_AcessoRemoto, DBCmbBox_Contatado, DBCmbBox_ServicoExecutado, DBEd_DataHoraInicio,
             DBEd_DataHoraFim, Btn_Finalizar })
        controle->setEnabled(pEnabled);
    Btn_Cancelar->setEnabled(pEnabled && FOrdemNova);
    DBMmo_Problema->setReadOnly(!pEnabled);
    Mult_Tags->SetEnabled(pEnabled);
    PgCtrl_Suporte->setTabEnabled(PgCtrl_Suporte->indexOf(TbSht_Atendimentos), !pEnabled);
    PgCtrl_Suporte->setTabEnabled(PgCtrl_Suporte->indexOf(TbSht_Dados), true);
}

void TFCad_NovoSuporteExternoManual::HabilitaItem(bool pEnabled)
{
    DBBtnEd_SuporteAtndMnt->setEnabled(pEnabled);
    DBMm_AnaliseAtndmnt->setReadOnly(!pEnabled);
}

void TFCad_NovoSuporteExternoManual::HabilitaAnexos(bool pEnabled)
{
    for (QWidget *controle :
        std::initializer_list<QWidget *> { Btn_AnexoGravar, Btn_AnexoCancelar, BtnEd_AnexoArquivo })
        controle->setEnabled(pEnabled);
    BtnEd_AnexoArquivo->clear();
    for (TPNButton *botao :
        { Btn_AnexoNovo, Btn_AnexoEditar, Btn_AnexoExcluir, Btn_AnexoAbrir, Btn_AnexoDownload })
        botao->setEnabled(!pEnabled);
}

int TFCad_NovoSuporteExternoManual::StatusAtual() const
{
    const TField &status = *FCadastro->Campo(u"STATUS"_s);
    return status.IsNull() ? -1 : status.AsInteger();
}

int TFCad_NovoSuporteExternoManual::Cliente() const
{
    if (!TemLinha(*FCadastro))
        return 0;
    const TField &empresa = *FCadastro->Campo(u"FK_EMPRESA"_s);
    return empresa.IsNull() ? 0 : empresa.AsInteger();
}

int TFCad_NovoSuporteExternoManual::ListaAtual() const
{
    const TDataSet *lista = FConsultaAtendimentoUsuario->DtSet();
    if (!lista->Active() || lista->IsEmpty())
        return 0;
    return FConsultaAtendimentoUsuario->DtSet()->FieldByName(u"ID"_s).AsInteger();
}

// ---- pages and list ---------------------------------------------------------------------------

void TFCad_NovoSuporteExternoManual::showEvent(QShowEvent *pEvento)
{
    TPNForm::showEvent(pEvento);
    if (FMostrado)
        return;
    FMostrado = true;
    ExecutarProtegido(this, [this] { FormShow(); });
}

void TFCad_NovoSuporteExternoManual::FormShow()
{
    const TDateTime agora = TBaseDadosPadrao::BD()->GetDateTime();
    MskEd_DtIni->setText(Rtl::FormatDateTime(u"dd/mm/yyyy"_s, agora - 1));
    MskEd_DtFim->setText(Rtl::FormatDateTime(u"dd/mm/yyyy"_s, agora));
    MostrarPagina(TbSht_Atendimentos);
    PesquisasContinuas();
}

void TFCad_NovoSuporteExternoManual::MostrarPagina(TPNTabSheet *pPagina)
{
    const QScopedValueRollback<bool> trocando(FTrocandoPagina, true);
    PgCtrl_Suporte->setCurrentWidget(pPagina);
}

void TFCad_NovoSuporteExternoManual::MostrarDados()
{
    MostrarPagina(TbSht_Dados);
    PgCtrl_Informacoes->setCurrentWidget(TbSht_Atendimento);
}

void TFCad_NovoSuporteExternoManual::PgCtrl_SuporteChange()
{
    if (FTrocandoPagina)
        return;
    if (PgCtrl_Suporte->currentWidget() == TbSht_Dados) {
        if (!EmEdicao())
            LoadAtendimento(ListaAtual());
        PgCtrl_Informacoes->setCurrentWidget(TbSht_Atendimento);
        return;
    }
    LoadAtendimento(0);
    PesquisasContinuas();
}

void TFCad_NovoSuporteExternoManual::DBGrd_AbertoDblClick()
{
    if (!EmEdicao())
        LoadAtendimento(ListaAtual());
    MostrarDados();
}

void TFCad_NovoSuporteExternoManual::PesquisasContinuas()
{
    TCns_NovoSuporteUsuarioExternoManual &lista = *FConsultaAtendimentoUsuario;
    lista.Fechar(true);
    if (!TfRel_::DataVazia(MskEd_DtIni) && !TfRel_::DataVazia(MskEd_DtFim)) {
        lista.DataIni = DataDigitada(MskEd_DtIni);
        lista.DataFim = DataDigitada(MskEd_DtFim);
    }
    if (!Ed_Codigo->text().trimmed().isEmpty())
        lista.Protocolo = Ed_Codigo->text();
    if (!BtnEd_Suporte->text().trimmed().isEmpty())
        lista.Tecnico = BtnEd_Suporte->text().trimmed().toInt();
    if (!BtnEd_Empresa->text().trimmed().isEmpty())
        lista.EmpresaID = BtnEd_Empresa->text().trimmed().toInt();
    lista.SuporteTipo = TSuporteTipo::SupTp_SuporteExternoManual;
    lista.Abrir();
}

void TFCad_NovoSuporteExternoManual::Btn_AtualizarClick()
{
    PesquisasContinuas();
}

void TFCad_NovoSuporteExternoManual::Btn_LimparPesquisaClick()
{
    for (TPNEdit *edit : std::initializer_list<TPNEdit *> {
             Ed_Codigo, BtnEd_Empresa, BtnEd_Suporte, MskEd_DtIni, MskEd_DtFim })
        edit->clear();
    Lbl_Empresa->clear();
    Lbl_Suporte->clear();
    FConsultaAtendimentoUsuario->Fechar(true);
    TPN_Interface::SetFocus(Ed_Codigo);
}

// ---- loading ----------------------------------------------------------------------------------

void TFCad_NovoSuporteExternoManual::LoadAtendimento(int pID)
{
    FCadastro->LoadFromDBChildrens({ Variant(pID) });
    FCadastroAtendimento->DtSet()->First();
    FContexto->Fechar();
    if (const int cliente = Cliente(); cliente != 0) {
        FContexto->AbrirCliente(cliente);
        FContexto->AbrirHistorico(cliente, TSuporteTipo::SupTp_SuporteExternoManual);
    }
    if (TemLinha(*FCadastro))
        FContexto->AbrirIntervalos(FCadastro->Campo(u"ID"_s)->AsInteger(),
            TemLinha(*FCadastroAtendimento) ? FCadastroAtendimento->Campo(u"ID"_s)->AsInteger() : 0);
    Mult_Tags->Clear();
    if (pID != 0)
        TTagsSuporte::Carregar(*Mult_Tags, FCadastro->Campo(u"TAG"_s)->AsString());
    AtualizaCaption();
    CorTipoAtendimento();
}

void TFCad_NovoSuporteExternoManual::AtualizaCaption()
{
    PgCtrl_Informacoes->setTabText(
        PgCtrl_Informacoes->indexOf(TbSht_Anexos), TAnexosSuporte::Caption(*FCadastroAnexo));
}

void TFCad_NovoSuporteExternoManual::CorTipoAtendimento()
{
    if (TemLinha(*FCadastro))
        TContextoClienteSuporte::CorTipoAtendimento(
            DBLbl_TipoAtendimento, *FCadastro->Campo(u"LKP_TIPO_ATENDIMENTO"_s));
}

// ---- starts -----------------------------------------------------------------------------------

// The ticket, its service row and the interval are saved together, then edited again.
void TFCad_NovoSuporteExternoManual::AbrirIntervalo()
{
    if (EmEdicaoRegistro(*FCadastroExternoManual))
        FCadastroExternoManual->Gravar();
    FCadastroAtendimento->Gravar();
    FCadastro->Gravar();
    FCadastro->SendToDB();
    LoadAtendimento(FCadastro->Campo(u"ID"_s)->AsInteger());
    FCadastro->Editar();
    FCadastroAtendimento->Editar();
    if (TemLinha(*FCadastroExternoManual))
        FCadastroExternoManual->Editar();
    else
        FCadastroExternoManual->Incluir();
    HabilitaForm(true);
    HabilitaItem(true);
    HabilitaAnexos(false);
}

void TFCad_NovoSuporteExternoManual::Btn_NovoClick()
{
    MostrarDados();
    LoadAtendimento(0);
    FCadastro->Incluir();
    FCadastro->Campo(u"FK_EMPRESA"_s)->Clear();
    FCadastroExternoManual->Incluir();
    FCadastroAtendimento->Incluir();
    FOrdemNova = true;
    AbrirIntervalo();
    TPN_Interface::SetFocus(DBEd_Empresa);
}

// The order made by "Novo" goes with its service row, interval and attachments; its protocol
// number stays used.
void TFCad_NovoSuporteExternoManual::Btn_CancelarClick()
{
    if (!FOrdemNova || !EmEdicao()
        || !TPN_Mensagem::Confirmacao(TConfirmacaoMsg::CnfrmcMsgCancelar, u"do Suporte"_s))
        return;
    FCadastro->Cancelar();
    // The ticket's rows do not go with it by themselves.
    const std::initializer_list<TBaseSistema *> detalhes {
        FCadastroAtendimento, FCadastroExternoManual, FCadastroAnexo
    };
    for (TBaseSistema *detalhe : detalhes)
        for (int linhas = TemLinha(*detalhe) ? detalhe->DtSet()->RecordCount() : 0; linhas > 0; --linhas) {
            detalhe->DtSet()->First();
            detalhe->Excluir();
        }
    FCadastro->Excluir();
    FCadastro->SendToDB();
    FOrdemNova = false;
    Esvaziar();
}

void TFCad_NovoSuporteExternoManual::ConferirReabertura()
{
    const int status = StatusAtual();
    if (status != int(TStatus::NvSupSt_EmAtendimento) && status != int(TStatus::NvSupSt_Aguardando))
        throw TExceptionValidacao(u"Somente suportes com Status \"Aguardando\" podem ser Editados!"_s);
    const Variant tecnico
        = TBaseDadosPadrao::BD()->GetLookup(Variant(TDadosGerais::getInstance().UsuarioAtual().ID), u"ID"_s,
            u"SYS_USUARIO"_s, u"FK_FUNCIONARIO"_s, QString(), nullptr, false);
    const TField &doTicket = *FCadastro->Campo(u"FK_TECNICO"_s);
    if (tecnico.IsNullOrEmpty() || doTicket.IsNull() || doTicket.AsInteger() != tecnico.AsInteger())
        throw TExceptionValidacao(u"Somente Suporte do próprio usuário pode ser editado!"_s);
}

void TFCad_NovoSuporteExternoManual::Btn_EditarClick()
{
    const bool carregado = TemLinha(*FCadastro);
    if (!carregado) {
        if (PgCtrl_Suporte->currentWidget() != TbSht_Atendimentos)
            throw TExceptionValidacao(u"Não foi selecionado suporte para continuar!"_s);
        if (ListaAtual() == 0)
            throw TExceptionValidacao(u"Não há suporte em aberto"_s);
    }
    FCadastro->InformacoesTecnico();
    if (!carregado)
        LoadAtendimento(ListaAtual());
    MostrarDados();
    ConferirReabertura();
    FCadastro->AlteraCampo(u"STATUS"_s, Variant(int(TStatus::NvSupSt_EmAtendimento)));
    FCadastro->Editar();
    FCadastroAtendimento->Incluir();
    AbrirIntervalo();
    TPN_Interface::SetFocus(carregado ? static_cast<QWidget *>(DBCmbBox_Contatado) : DBEd_Empresa);
}

// Resumes the loaded ticket when its state is pStatusEsperado, claimed for the user first: one
// another technician took meanwhile is refused with who took it.
void TFCad_NovoSuporteExternoManual::Reabrir(int pStatusEsperado)
{
    if (StatusAtual() != pStatusEsperado)
        return;
    FCadastro->ReivindicarCarregado(TStatus(pStatusEsperado), GSysCfgNorvia().Usuario().FuncionarioID);
    LoadAtendimento(FCadastro->Campo(u"ID"_s)->AsInteger());
    FCadastro->Editar();
    FCadastro->Campo(u"STATUS"_s)->SetAsInteger(int(TStatus::NvSupSt_EmAtendimento));
    FCadastroAtendimento->Incluir();
    AbrirIntervalo();
}

void TFCad_NovoSuporteExternoManual::IniciarSuporteAguardando(int pSuporteID)
{
    FCadastro->InformacoesTecnico();
    MostrarDados();
    LoadAtendimento(pSuporteID);
    Reabrir(int(TStatus::NvSupSt_Aguardando));
    TPN_Interface::SetFocus(DBED_Assunto);
}

void TFCad_NovoSuporteExternoManual::IniciarSuporteEmEspera(int pSuporteID)
{
    FCadastro->InformacoesTecnico();
    MostrarDados();
    LoadAtendimento(pSuporteID);
    Reabrir(int(TStatus::NvSupSt_EmEspera));
    TPN_Interface::SetFocus(DBCmbBox_Contatado);
}

// ---- finishing --------------------------------------------------------------------------------

void TFCad_NovoSuporteExternoManual::Btn_FinalizarClick()
{
    if (!Btn_Finalizar->hasFocus())
        Btn_Finalizar->setFocus();
    const quint8 opcao = TfOtr_ConsultaTipo::FinalizacaoTarefaInterna(true);
    if (opcao != Concluido && opcao != Pausar)
        return;
    ValidarFinalizacao();
    FecharEGravar(opcao);
    FOrdemNova = false;
    Esvaziar();
}

void TFCad_NovoSuporteExternoManual::ValidarFinalizacao()
{
    Exigir(!FCadastro->Campo(u"FK_EMPRESA"_s)->IsNull(), u"o campo Empresa deve ser preenchido!"_s);
    Exigir(!Vazio(*FCadastro->Campo(u"ASSUNTO"_s)), u"o campo assunto deve ser preenchido!"_s);
    Exigir(!Vazio(*FCadastro->Campo(u"PROBLEMA"_s)), u"o campo problema deve ser preenchido!"_s);
    Exigir(!Vazio(*FCadastro->Campo(u"CONTATO"_s)), u"o campo contato deve ser preenchido!"_s);
    Exigir(Mult_Tags->Count() > 0, u"o campo TAG deve ser preenchido!"_s);
    Exigir(!FCadastroExternoManual->Campo(u"DATA_INICIAL"_s)->IsNull(), u"Informe a hora de chegada!"_s);
    Exigir(!FCadastroExternoManual->Campo(u"DATA_FINAL"_s)->IsNull(), u"Informe a hora de saída!"_s);
    Exigir(!Vazio(*FCadastroAtendimento->Campo(u"SOLUCAO"_s)), u"o campo análise deve ser preenchido!"_s);
}

// What a failed save must not leave behind: the edit buffers get back the values they had.
void TFCad_NovoSuporteExternoManual::FecharEGravar(quint8 pOpcao)
{
    const QStringList doTicket { u"STATUS"_s, u"DATA_FINAL"_s, u"FK_TECNICO"_s, u"TAG"_s };
    QList<Variant> antes;
    for (const QString &campo : doTicket)
        antes << FCadastro->Campo(campo)->AsVariant();
    const Variant fimIntervalo = FCadastroAtendimento->Campo(u"DATA_FINAL"_s)->AsVariant();
    const TDateTime agora = TBaseDadosPadrao::BD()->GetDateTime();
    FCadastroAtendimento->Campo(u"DATA_FINAL"_s)->SetAsDateTime(agora);
    if (pOpcao == Concluido) {
        FCadastro->Campo(u"STATUS"_s)->SetAsInteger(int(TStatus::NvSupSt_Finalizado));
        FCadastro->Campo(u"DATA_FINAL"_s)->SetAsDateTime(agora);
    } else {
        FCadastro->Campo(u"STATUS"_s)->SetAsInteger(int(TStatus::NvSupSt_Aguardando));
    }
    FCadastro->Campo(u"FK_TECNICO"_s)
        ->SetAsVariant(FCadastroAtendimento->Campo(u"FK_TECNICO"_s)->AsVariant());
    FCadastro->Campo(u"TAG"_s)->SetAsString(TTagsSuporte::Texto(*Mult_Tags));
    try {
        Salvar();
    } catch (...) {
        for (qsizetype i = 0; i < doTicket.size(); ++i)
            FCadastro->Campo(doTicket[i])->SetAsVariant(antes[i]);
        FCadastroAtendimento->Campo(u"DATA_FINAL"_s)->SetAsVariant(fimIntervalo);
        throw;
    }
    FCadastro->PreencherTempo();
    FCadastro->Gravar();
    FCadastro->SendToDB();
}

void TFCad_NovoSuporteExternoManual::Salvar()
{
    for (TBaseSistema *detalhe :
        std::initializer_list<TBaseSistema *> { FCadastroAtendimento, FCadastroExternoManual })
        if (EmEdicaoRegistro(*detalhe))
            detalhe->Gravar();
    FCadastro->Gravar();
    try {
        FCadastro->SendToDB();
    } catch (...) {
        FCadastro->Editar();
        FCadastroAtendimento->Editar();
        if (TemLinha(*FCadastroExternoManual))
            FCadastroExternoManual->Editar();
        throw;
    }
}

void TFCad_NovoSuporteExternoManual::Esvaziar()
{
    LoadAtendimento(0);
    HabilitaForm(false);
    HabilitaItem(false);
    HabilitaAnexos(false);
    for (TPNButton *botao : { Btn_AnexoNovo, Btn_AnexoEditar, Btn_AnexoExcluir })
        botao->setEnabled(false);
    PgCtrl_Suporte->setCurrentWidget(TbSht_Atendimentos);
}

// ---- attachments ------------------------------------------------------------------------------

bool TFCad_NovoSuporteExternoManual::TemAnexo() const
{
    return TemLinha(*FCadastroAnexo);
}

void TFCad_NovoSuporteExternoManual::ExigirDonoDoAnexo(const QString &pMensagem) const
{
    TPN_Anexo::ExigirDono(*FCadastroAnexo->Campo(u"FK_USUARIO"_s), pMensagem);
}

void TFCad_NovoSuporteExternoManual::Btn_AnexoNovoClick()
{
    FCadastroAnexo->Incluir();
    HabilitaAnexos(true);
}

void TFCad_NovoSuporteExternoManual::Btn_AnexoEditarClick()
{
    if (!TemAnexo())
        return;
    ExigirDonoDoAnexo(u"Não é possivel editar um registro de outro usuario!"_s);
    FCadastroAnexo->Editar();
    HabilitaAnexos(true);
}

void TFCad_NovoSuporteExternoManual::Btn_AnexoExcluirClick()
{
    if (!TemAnexo())
        return;
    ExigirDonoDoAnexo(u"Não é possivel excluir um registo de outro usuario!"_s);
    if (TPN_Mensagem::Confirmacao(u"Deseja realmente excluir %1?"_s.arg(u"o Anexo"_s), true))
        FCadastroAnexo->Excluir();
    HabilitaAnexos(false);
    AtualizaCaption();
}

void TFCad_NovoSuporteExternoManual::Btn_AnexoGravarClick()
{
    const QString arquivo = BtnEd_AnexoArquivo->text().trimmed();
    if (arquivo.isEmpty() && FCadastroAnexo->DtSet()->State() == dsInsert) {
        TPN_Interface::SetFocus(BtnEd_AnexoArquivo);
        throw TExceptionValidacao(u"Por favor, selecione o arquivo."_s);
    }
    if (!arquivo.isEmpty())
        FCadastroAnexo->NewFile(arquivo);
    FCadastroAnexo->Gravar();
    HabilitaAnexos(false);
    TPN_Interface::SetFocus(Btn_AnexoNovo);
    AtualizaCaption();
}

void TFCad_NovoSuporteExternoManual::Btn_AnexoCancelarClick()
{
    FCadastroAnexo->Cancelar();
    HabilitaAnexos(false);
    TPN_Interface::SetFocus(Btn_AnexoNovo);
    AtualizaCaption();
}

void TFCad_NovoSuporteExternoManual::BtnEd_AnexoArquivoButtonClick()
{
    const QString arquivo = TDialogoArquivo::Abrir(QString(), u"Anexos|*.*"_s, this);
    if (arquivo.isEmpty())
        return;
    TPN_Anexo::VerificaTamanhoMaximo(arquivo);
    BtnEd_AnexoArquivo->setText(arquivo);
}

// ---- menu and keys ----------------------------------------------------------------------------

void TFCad_NovoSuporteExternoManual::MaisOpcoesClick(int pOpcao)
{
    using TOpcao = TOpcoesSuporte::TOpcao;
    ExecutarProtegido(this, [this, pOpcao] {
        const auto opcao = TOpcao(pOpcao);
        const bool carregado = TemLinha(*FCadastro);
        if (opcao == TOpcao::AgendarContato && !carregado)
            throw TExceptionValidacao(u"Não foi selecionado suporte para agendar contato!"_s);
        const bool doCliente = opcao == TOpcao::CadastroCliente || opcao == TOpcao::GrupoEmpresa
            || opcao == TOpcao::Autorizacao;
        if (doCliente && (!carregado || Cliente() == 0))
            return;
        TOpcoesSuporte::Executar(opcao, Cliente(), this);
    });
}

void TFCad_NovoSuporteExternoManual::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    // The chip editor takes Enter and F5 itself.
    if ((Key == VK_RETURN || Key == VK_F5) && Mult_Tags->EdPesquisa()->hasFocus())
        return;
    if (TTelaToken::PesquisarComF5(this, Key))
        return;
    if (TOpcoesSuporte::TeclaDeBotao(
            Key, { { VK_F2, Btn_Novo }, { VK_F3, Btn_Editar }, { VK_F10, Btn_Finalizar } }))
        return;
    if (TOpcoesSuporte::Atalho(
            Key, Shift, [this](TOpcoesSuporte::TOpcao pOpcao) { MaisOpcoesClick(int(pOpcao)); }))
        return;
    TPN_Interface::KeyDown(Sender, Key, Shift, false);
}
