#include "development/requests/TfCad_Requisicao.h"

#include "access/TPN_Mensagem.h"
#include "core/TColorTypes.h"
#include "core/TExceptions.h"
#include "core/TRequisicaoStatus.h"
#include "core/TTarefaTipo.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TField.h"
#include "development/requests/TAcoesRequisicao.h"
#include "development/requests/TCad_Requisicao.h"
#include "development/requests/TCns_Requisicao.h"
#include "development/requests/TFrm_RequisicaoTeste.h"
#include "development/requests/TOtr_ErroRequisicao.h"
#include "development/requests/TOtr_Observacao.h"
#include "development/requests/TRequisicaoTextos.h"
#include "development/tasks/TCad_Tarefa.h"
#include "development/tasks/TCad_TarefaDetalhes.h"
#include "development/tasks/TCns_TarefaDetalhes.h"
#include "development/tasks/TFrm_TarefaAnexo.h"
#include "development/tasks/TFrm_TarefaReferenciada.h"
#include "development/tasks/TTelaAnaliseTarefa.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "lookup/catalogue/TPN_ConsultaComum.h"
#include "lookup/catalogue/TPN_ConsultaEspecifica.h"
#include "reports/TCaixasConsulta.h"
#include "services/T_AlertConfig.h"
#include "shell/TMainBase.h"
#include "ui_vcl/grids/TGradeLista.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"

#include <QLayout>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfCad_Requisicao> fCad_Requisicao;

namespace {

constexpr int kIntervalo = 30000;
const QString kMascaraData = u"!99/99/9999;1;_"_s;
// Only customers whose latest negativation, if any, released them.
const QString kClienteLiberado = u" CHK_CLIENTE = 'S' AND Coalesce((select  first 1 CadN.OPERACAO from "
                                 "CADASTRO_NEGATIVACAO CadN where CAD.ID = CadN.FK_CADASTRO Order by "
                                 "DATA_HORA Desc),1)= 1"_s;

// The legend by request status; 5 is listed although its rows keep the grid's colours.
const std::pair<int, const char *> kLegenda[] = { { 0, "Em Desenvolvimento" }, { 1, "Em Teste" },
    { 2, "Erro no Teste" }, { 3, "Reavaliado Apos Teste" }, { 4, "Teste Finalizado" },
    { 5, "Manual Confeccionado" }, { 6, "Erro Contestado" }, { 7, "Teste Iniciado" } };

bool DataVazia(const TPNMaskEdit *pData)
{
    for (const QChar c : pData->text())
        if (c.isDigit())
            return false;
    return true;
}

// The day typed in pData; an impossible one takes the focus and raises "Data invalida!".
TDateTime Dia(TPNMaskEdit *pData)
{
    TPN_Interface::ExitDateValid(pData);
    TDateTime dia = 0;
    if (!Rtl::TryStrToDate(pData->text(), dia))
        throw TExceptionValidacao(u"Data invalida!"_s);
    return dia;
}

// The rows by request status; 5 keeps the grid's own colours.
QColor CorDoStatus(int pStatus)
{
    switch (pStatus) {
    case 1: return QColor(166, 202, 240);
    case 2: return QColor(255, 149, 149);
    case 3: return QColor(255, 255, 128);
    case 4:
    case 5:
        return QColor(192, 220, 192);
    case 6: return QColor(255, 172, 89);
    case 7: return QColor(170, 255, 255);
    default: return QColor(Qt::white);
    }
}

} // namespace

TfCad_Requisicao::TfCad_Requisicao(QWidget *pParent)
    : TfCadastroPadrao(pParent)
{
    setObjectName(u"fCad_Requisicao"_s);
    SetCaption(u"Minhas Requisições"_s);
    FTransacao = TBaseDadosPadrao::BD()->GetNewAbsTransaction();
    FTransacao->setParent(this);
    FCadastro = TBaseSistema::Create<TCad_Requisicao>(FTransacao);
    FCadTarefa = TBaseSistema::Create<TCad_Tarefa>(FTransacao);
    FTarefaAnexo = TBaseSistema::Create<TCad_TarefaAnexo>(FCadTarefa);
    FTarefaReferenciada = TBaseSistema::Create<TCad_TarefaReferenciada>(FCadTarefa);
    FConsulta = TBasePesquisa::Create<TCns_Requisicao>(this);
    FConsultaFin = TBasePesquisa::Create<TCns_TarefaItemFinal>(this);
    FConsultaItem = TBasePesquisa::Create<TCns_TarefaItem>(this);
    CriarCadastro({
        .Registro = FCadastro,
        .Consulta = TConsultaCadastro::De(FConsulta),
        .Colunas = { { u"ID"_s, u"ID"_s }, { u"ID_TAREFA"_s, u"ID Tarefa"_s },
            { u"LKP_PROGRAMADOR"_s, u"Programador"_s }, { u"LKP_CADASTRO"_s, u"Empresa"_s },
            { u"LKP_DESCRICAO_SISTEMA"_s, u"Sistema"_s }, { u"LKP_DESCRICAO_VERSAO"_s, u"Versao"_s },
            { u"DATA_INICIO"_s, u"Data Inicio"_s }, { u"STATUS"_s, u"Status"_s },
            { u"DATA_ENTREGA"_s, u"Dt Entrega"_s }, { u"PROBLEMA"_s, u"Solução"_s } },
        .Filtros = Filtros(),
        .Principal = Principal(),
        .FocoConsulta = Ed_ID,
        .FocoEdicao = DBm_Problema,
        .NomeExcluir = u"a Requisição"_s,
        .NomeCancelar = u"deste registro"_s,
        .BotoesExtras = { Kit(Btn_Finalizar, u"Btn_Finalizar"_s).Texto(u"Finalizar"_s),
            Kit(Btn_Contestar, u"Btn_Contestar"_s).Texto(u"Contestar Erro"_s) },
    });
    // Requests are created by a task's start and never deleted here.
    Btn_Novo->hide();
    Btn_Excluir->hide();
    LigarCampos();
    LigarConsultas();
    QList<TGradeLista::TCor> legenda;
    for (const auto &[status, texto] : kLegenda)
        legenda.push_back({ CorDoStatus(status), QString::fromUtf8(texto) });
    TGradeLista::LegendaAbaixo(*this, TbSht_Consulta, TGradeLista::Legenda(legenda));
    TPN_Botao::LigarClique(Btn_Finalizar, this, [this] { Btn_FinalizarClick(); });
    TPN_Botao::LigarClique(Btn_Contestar, this, [this] { Btn_ContestarClick(); });
    FTimer.setInterval(kIntervalo);
    connect(&FTimer, &QTimer::timeout, this, [this] {
        try {
            Timer1Timer();
        } catch (const std::exception &E) {
            TPN_Interface::ExceptionShow(this, E);
        }
    });
    FTimer.start();
    // After the frame's own handler, which loads the row: the template sees the loaded solution.
    connect(PgCtrl_Cadastro, &QTabWidget::currentChanged, this, [this] { AplicarModelo(); });
    AoMudarModo(false);
    fCad_Requisicao = this;
}

void TfCad_Requisicao::Instalar()
{
    TMainBase::InstalarVigiaRequisicao([](QObject *pDono) -> QObject * {
        auto *vigia = new TOtr_ErroRequisicao(pDono);
        vigia->OnErro = [] {
            if (T_AlertConfig::Abrir(u"TfCad_Requisicao"_s))
                T_AlertConfig::ParaCada<TfCad_Requisicao>(u"TfCad_Requisicao"_s,
                    [](TfCad_Requisicao &pTela) { pTela.ListarRequisicoesDoUsuario(); });
        };
        return vigia;
    });
}

TfCad_Requisicao::~TfCad_Requisicao()
{
    FTimer.stop();
    PgCtrl_Cadastro->disconnect(this);
}

QString TfCad_Requisicao::ModeloSolucao()
{
    return QStringList { u"Caminho no Menu:"_s, QString(), u"O que foi feito:"_s, QString(),
        u"O Por que foi feito:"_s, QString(), u"Alterações no Norvia WEB:"_s, QString(),
        u"Alterações na Doc. de Especifico:"_s }
        .join(u'\n');
}

TItem TfCad_Requisicao::Filtros()
{
    QStringList status { u"TODOS"_s };
    status << TRequisicaoStatus::Textos();
    QStringList tipos { u"TODOS"_s };
    tipos << TTarefaTipo::Textos();
    const auto codigo = TTelaAnaliseTarefa::CodigoComNome;
    const auto data = [](TPNMaskEdit *&pData, const QString &pNome) {
        return Kit(pData, pNome).Com([](TPNMaskEdit &pEdit) {
            pEdit.AplicarMascara(kMascaraData);
            pEdit.setFixedWidth(90);
        });
    };
    return Grade {
        { u"ID"_s, Kit(Ed_ID, u"Ed_ID"_s).Com(SoDigitos), u"ID Tarefa"_s,
            Kit(Ed_IDTarefa, u"Ed_IDTarefa"_s).Com(SoDigitos), u"Status"_s,
            Kit(CmbBox_Status, u"CmbBox_Status"_s).Itens(status) },
        { u"Empresa"_s, codigo(BtnEd_Empresa, u"BtnEd_Empresa"_s, Lbl_Empresa, u"Lbl_Empresa"_s),
            u"Sistema"_s, codigo(BtnEd_Sistema, u"BtnEd_Sistema"_s, Lbl_Sistema, u"Lbl_Sistema"_s),
            u"Versão"_s, codigo(BtnEd_Versao, u"BtnEd_Versao"_s, Lbl_Versao, u"Lbl_Versao"_s) },
        { u"Início"_s,
            Linha { data(MskEd_Inicial, u"MskEd_Inicial"_s), u"à"_s, data(MskEd_Final, u"MskEd_Final"_s),
                Estica() },
            u"Tipo"_s, Kit(Cmb_TipoConsulta, u"Cmb_TipoConsulta"_s).Itens(tipos), u"Reunião de Versão"_s,
            Kit(CmbBox_ReuniaoVersao, u"CmbBox_ReuniaoVersao"_s).Itens({ u"TODOS"_s, u"Não"_s, u"Sim"_s }) },
        { u"Problema"_s, Kit(Ed_Problema, u"Mm_Problema"_s).Ocupar(1, 3), BotaoPesquisar(),
            BotaoLimparPesquisa() },
    };
}

TItem TfCad_Requisicao::Principal()
{
    const auto codigo = TTelaAnaliseTarefa::CodigoComNome;
    return Coluna {
        Grade {
            { u"ID"_s, Kit(DBLbl_ID, u"DBLbl_ID"_s), u"Programador"_s,
                Kit(DBLbl_Programador, u"DBLbl_Programador"_s), u"Status"_s,
                Kit(DBLbl_Status, u"DBLbl_Status"_s) },
            { u"Empresa"_s, codigo(DBBtnEd_Empresa, u"DBBtnEd_Empresa"_s, DBLbl_Empresa, u"DBLbl_Empresa"_s),
                u"Sistema"_s,
                codigo(DBBtnEd_Sistema, u"DBBtnEd_Sistema"_s, DBLbl_Sistema, u"DBLbl_Sistema"_s), u"Versão"_s,
                codigo(DBBtnEd_Versao, u"DBBtnEd_Versao"_s, DBLbl_Versao, u"DBLbl_Versao"_s) },
            { u"Data Inicio"_s, Kit(DBLbl_DataInicio, u"DBLbl_DataInicio"_s), u"Data Fim"_s,
                Kit(DBLbl_DataFim, u"DBLbl_DataFim"_s), u"Tipo"_s,
                Kit(DBCmb_Tipo, u"DBCmb_Tipo"_s).Itens(TRequisicaoTextos::Tipos()) },
        },
        u"Solução"_s,
        Kit(DBm_Problema, u"DBm_Problema"_s).Fator(1),
        Informacoes().Fator(2),
    };
}

TItem TfCad_Requisicao::Informacoes()
{
    const auto dado = [this](const char *pNome, const char *pCampo) {
        return TTelaAnaliseTarefa::Dado(pNome, FConsultaFin->DataSource(), pCampo);
    };
    return Kit(PgCtrl_Informacoes, u"PgCtrl_Informacoes"_s)
        .Paginas({
            Pagina(TbSht_Testes, u"TbSht_Testes"_s, u"Testes"_s, Coluna {}),
            Pagina(TbSht_Tarefa, u"TbSht_Tarefa"_s, u"Tarefa"_s,
                Coluna {
                    Grade {
                        { u"Dt Solicitação"_s, dado("DBLbl_DataSolicitacao", "DATA_SOLICITACAO"),
                            u"Solicitado por"_s, dado("DBLbl_Solicitador", "SOLICITADOR"), u"Status"_s,
                            dado("DBLbl_StatusTarefa", "STATUS") },
                        { u"Dificuldade"_s, dado("DBLbl_Dificuldade", "DIFICULDADE_ESTIMADA"),
                            u"Dt Entrega"_s, dado("DBLbl_DataEntrega", "DATA_ENTREGA"), u"ID Tarefa"_s,
                            dado("DBLbl_IDTarefa", "ID_TAREFA") },
                        { u"Reunião de Versão"_s, dado("DBLbl_ReuniaoVersao", "REUNIAO_VERSAO"),
                            Vazio().Ocupar(1, 4) },
                    },
                    Kit(DBm_SolicitacaoAnalise, u"DBm_SolicitacaoAnalise"_s).Fator(1),
                }),
            Pagina(TbSht_HistoricoTarefa, u"TbSht_HistoricoTarefa"_s, u"Histórico Tarefa"_s,
                Coluna { Kit(Scb_HistoricoTarefa, u"Scb_HistoricoTarefa"_s).Fator(1) }),
            Pagina(TbSht_Anexos, u"TbSht_Anexos"_s, u"Anexos(0)"_s, Coluna {}),
            Pagina(
                TbSht_TarefaReferenciada, u"TbSht_TarefaReferenciada"_s, u"Tarefa Referenciada"_s, Coluna {}),
        });
}

void TfCad_Requisicao::LigarCampos()
{
    TTelaAnaliseTarefa::Ligar(FCadastro->DataSource(),
        {
            { DBLbl_ID, "ID" },
            { DBLbl_Programador, "LKP_PROGRAMADOR" },
            { DBLbl_Empresa, "LKP_CADASTRO" },
            { DBLbl_Sistema, "LKP_DESCRICAO_SISTEMA" },
            { DBLbl_Versao, "LKP_DESCRICAO_VERSAO" },
            { DBLbl_Status, "STATUS" },
            { DBm_Problema, "PROBLEMA" },
            { DBBtnEd_Empresa, "FK_CADASTRO" },
            { DBBtnEd_Sistema, "FK_SISTEMA" },
            { DBBtnEd_Versao, "FK_VERSAO" },
            { DBLbl_DataInicio, "DATA_INICIO" },
            { DBLbl_DataFim, "DATA_FIM" },
            { DBCmb_Tipo, "TIPO" },
        });
    TPNFieldDataLink::Ligar(DBm_SolicitacaoAnalise, FConsultaFin->DataSource(), u"SOLICITACAO_ANALISE"_s);
    DBm_SolicitacaoAnalise->setReadOnly(true);

    Frm_RequisicaoTeste = new TFrm_RequisicaoTeste(TbSht_Testes);
    TbSht_Testes->layout()->addWidget(Frm_RequisicaoTeste);
    Frm_Anexo = new TFrm_TarefaAnexo(TFrm_TarefaAnexo::TVariante::Desenvolvimento, TbSht_Anexos);
    TbSht_Anexos->layout()->addWidget(Frm_Anexo);
    Frm_Anexo->SetAnexo(FTarefaAnexo);
    Frm_Anexo->SetTabSheet(TbSht_Anexos);
    Frm_TarefaReferenciada
        = new TFrm_TarefaReferenciada(TFrm_TarefaReferenciada::TVariante::Edicao, TbSht_TarefaReferenciada);
    TbSht_TarefaReferenciada->layout()->addWidget(Frm_TarefaReferenciada);
    Frm_TarefaReferenciada->SetReferenciada(FTarefaReferenciada);
    TPN_Interface::SetDrawColumnCell(
        Grd_Grade, [this](QObject *, QStyleOptionViewItem &Option, const QModelIndex &Index) {
            const QString texto = TGradeLista::ValorDaLinha(Grd_Grade, Index, u"STATUS"_s);
            const int status = TRequisicaoStatus::Textos().indexOf(texto);
            if (status != 5)
                TGradeLista::Pintar(Option, CorDoStatus(status));
        });
}

// The search panel's codes show their descriptions; the record's codes pick through their
// lookups and show the record's own descriptions.
void TfCad_Requisicao::LigarConsultas()
{
    FCaixas = new TCaixasConsulta(this);
    FCaixas->setParent(this);
    using TCaixa = TCaixasConsulta::TDescricao;
    FCaixas->Registrar(
        BtnEd_Empresa, Lbl_Empresa, [] { return TPN_Consulta::Cliente(QString()); },
        TCaixa { u"CADASTRO"_s, u"ID"_s, u"FANTASIA"_s, u"CHK_CLIENTE ='S'"_s });
    FCaixas->Registrar(
        BtnEd_Sistema, Lbl_Sistema, [] { return TPN_ConsultaEspecifica::Sistema(QString(), QString()); },
        TCaixa { u"SISTEMA"_s, u"ID"_s, u"DESCRICAO"_s, QString() });
    FCaixas->Registrar(
        BtnEd_Versao, Lbl_Versao, [] { return TPN_ConsultaEspecifica::Versao(QString(), QString()); },
        TCaixa { u"VERSAO"_s, u"ID"_s, u"DESCRICAO"_s, QString() });
    using enum TRelDinamicoTipoLkp;
    TPN_Interface::setLink(Lbl_Empresa, BtnEd_Empresa, RelDinTpLkp_Cliente);
    TPN_Interface::setLink(Lbl_Sistema, BtnEd_Sistema, RelDinTpLkp_Sistema);
    TPN_Interface::setLink(Lbl_Versao, BtnEd_Versao, RelDinTpLkp_Versao);

    for (TPNButtonEdit *edit : { DBBtnEd_Empresa, DBBtnEd_Sistema, DBBtnEd_Versao })
        edit->OnButtonClick
            = [this, edit](QObject *) { ExecutarProtegido(this, [this, edit] { EscolherCodigo(edit); }); };
}

// The record's customer among the active ones not blocked; its system and version.
void TfCad_Requisicao::EscolherCodigo(TPNButtonEdit *pEdit)
{
    if (!pEdit->isEnabled())
        return;
    int chave = 0;
    if (pEdit == DBBtnEd_Empresa)
        chave = TPN_ConsultaComum::Cadastro(
            u"Consulta de Clientes"_s, kClienteLiberado, true, false, true, nullptr, false, false);
    else if (pEdit == DBBtnEd_Sistema)
        chave = TPN_ConsultaEspecifica::Sistema(QString(), QString());
    else
        chave = TPN_ConsultaEspecifica::Versao(QString(), QString());
    if (chave == 0)
        return;
    TPN_Interface::SetValue(pEdit, Variant(chave));
    if (pEdit->hasFocus())
        MoverFocoAdiante(this);
}

void TfCad_Requisicao::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == TPNTeclado::VK_F5) {
        for (TPNButtonEdit *edit : { DBBtnEd_Empresa, DBBtnEd_Sistema, DBBtnEd_Versao })
            if (focusWidget() == edit) {
                Key = 0;
                EscolherCodigo(edit);
                return;
            }
    }
    TfCadastroPadrao::FormKeyDown(Sender, Key, Shift);
}

// An empty solution receives the template: written into the request while it is edited, only
// shown otherwise.
void TfCad_Requisicao::AplicarModelo()
{
    if (!DBm_Problema->toPlainText().isEmpty() || FCadastro->DtSet()->IsEmpty())
        return;
    if (FCadastro->EmEdicao())
        DBm_Problema->setPlainText(ModeloSolucao());
    else {
        const QSignalBlocker semEscrita(DBm_Problema);
        DBm_Problema->setPlainText(ModeloSolucao());
    }
}

void TfCad_Requisicao::showEvent(QShowEvent *pEvento)
{
    TfCadastroPadrao::showEvent(pEvento);
    if (EmEdicao() || FCadastro->EmEdicao())
        return;
    try {
        Consulta().Fechar();
        CopiarFiltros();
        AbrirComTitulos();
    } catch (const std::exception &E) {
        TPN_Interface::ExceptionShow(this, E);
    }
}

// ---- steps of the frame -----------------------------------------------------------------------

void TfCad_Requisicao::CopiarFiltros()
{
    if (!Ed_ID->text().trimmed().isEmpty())
        FConsulta->ID = Ed_ID->text().toInt();
    if (!Ed_IDTarefa->text().trimmed().isEmpty())
        FConsulta->TarefaId = Ed_IDTarefa->text().toInt();
    if (CmbBox_Status->currentIndex() > 0) {
        FConsulta->Status = CmbBox_Status->currentIndex() - 1;
        FConsulta->StatusFiltrar = true;
    }
    if (!Ed_Problema->text().trimmed().isEmpty())
        FConsulta->Analise = Ed_Problema->text();
    FConsulta->Empresa = TCaixasConsulta::Chave(BtnEd_Empresa);
    FConsulta->Sistema = TCaixasConsulta::Chave(BtnEd_Sistema);
    FConsulta->Versao = TCaixasConsulta::Chave(BtnEd_Versao);
    // An end date alone is ignored.
    if (!DataVazia(MskEd_Inicial)) {
        FConsulta->DataIni = Dia(MskEd_Inicial);
        FConsulta->Periodo = false;
        if (!DataVazia(MskEd_Final)) {
            FConsulta->DataFim = Dia(MskEd_Final);
            FConsulta->Periodo = true;
        }
    }
    if (Cmb_TipoConsulta->currentIndex() > 0)
        FConsulta->TipoTarefa = Cmb_TipoConsulta->currentIndex() - 1;
    if (CmbBox_ReuniaoVersao->currentIndex() > 0)
        FConsulta->ReuniaoVersao = CmbBox_ReuniaoVersao->currentIndex() - 1;
    FConsulta->FiltraUsuarioLogado = true;
    FListaDoId = Variant::Null();
}

// One request, whoever its developer: an alert or a start names it.
void TfCad_Requisicao::FiltrarPorId(const Variant &pId)
{
    FConsulta->ID = pId.AsInteger();
    FListaDoId = pId;
}

void TfCad_Requisicao::ListarRequisicoesDoUsuario()
{
    LimparFiltros();
    Consulta().Fechar();
    CopiarFiltros();
    AbrirComTitulos();
}

void TfCad_Requisicao::LimparFiltros()
{
    TfCadastroPadrao::LimparFiltros();
    FCaixas->Limpar();
    for (TPNMaskEdit *data : { MskEd_Inicial, MskEd_Final }) {
        data->clear();
        data->AplicarMascara(kMascaraData);
    }
}

void TfCad_Requisicao::Carregar(const Variant &pId)
{
    AbrirDados(pId.AsInteger());
}

void TfCad_Requisicao::AbrirDados(int pDados)
{
    if (FCadastro->EmEdicao())
        return;
    FCadastro->LoadFromDB({ Variant(pDados) });
    const Variant tarefa = TBaseDadosPadrao::BD()->GetLookup(Variant(pDados), u"FK_REQUISICAO"_s,
        u"TAREFA_REQUISICAO"_s, u"FK_TAREFA"_s, QString(), nullptr, false);
    FTarefa = tarefa.IsNull() ? 0 : tarefa.AsInteger();
    FCadTarefa->LoadFromDBChildrens({ Variant(FTarefa) });
    FConsultaFin->Fechar(true);
    FConsultaItem->Fechar(true);
    if (pDados != 0) {
        FConsultaFin->Requisicao = pDados;
        FConsultaFin->Abrir();
        FConsultaItem->Requisicao = pDados;
        FConsultaItem->Abrir();
    }
    TTelaAnaliseTarefa::MostrarHistorico(*Scb_HistoricoTarefa, *FConsultaItem->DtSet());
    Frm_Anexo->AtualizaCaption();
    Frm_RequisicaoTeste->Carregar(pDados);
}

bool TfCad_Requisicao::TemTarefa() const
{
    return FTarefa != 0 && !FCadTarefa->DtSet()->IsEmpty();
}

void TfCad_Requisicao::AntesDeEditar()
{
    const int status = FCadastro->Campo(u"STATUS"_s)->AsInteger();
    if (status != TRequisicaoStatus::ReqSt_Desenvolvimento && status != TRequisicaoStatus::ReqSt_ErroTeste)
        throw TExceptionValidacao(u"Não é possivel Editar uma Requisição Finalizada!"_s);
}

void TfCad_Requisicao::AposEditar()
{
    if (!TemTarefa())
        return;
    try {
        FCadTarefa->Editar();
    } catch (...) {
        FCadastro->Cancelar();
        throw;
    }
}

void TfCad_Requisicao::GravarRegistro()
{
    FCadastro->Gravar();
    if (TemTarefa() && FCadTarefa->EmEdicao()) {
        Frm_TarefaReferenciada->GravarPendente();
        FCadTarefa->Campo(u"QTDE_REFERENCIA"_s)->SetAsInteger(FTarefaReferenciada->DtSet()->RecordCount());
        FCadTarefa->Gravar();
        TBaseSistema::SendToDB({ FCadastro, FCadTarefa });
    } else
        FCadastro->SendToDB();
}

void TfCad_Requisicao::AposCancelar()
{
    if (FCadTarefa->EmEdicao())
        FCadTarefa->Cancelar();
    // The attachments and referenced tasks added or deleted meanwhile are dropped too.
    FCadTarefa->LoadFromDBChildrens({ Variant(FTarefa) });
    Frm_Anexo->AtualizaCaption();
}

void TfCad_Requisicao::AoMudarModo(bool pEditando)
{
    if (Btn_Finalizar)
        Btn_Finalizar->setEnabled(!pEditando);
    if (Btn_Contestar)
        Btn_Contestar->setEnabled(!pEditando);
    // Browsing, the solution can still be scrolled and copied.
    if (DBm_Problema) {
        DBm_Problema->setEnabled(true);
        DBm_Problema->setReadOnly(!pEditando);
    }
    if (!Frm_Anexo)
        return;
    // A request without task has no attachments or referenced tasks to change.
    const bool tarefa = pEditando && TemTarefa();
    for (QWidget *campo :
        std::initializer_list<QWidget *> { DBBtnEd_Empresa, DBBtnEd_Sistema, DBBtnEd_Versao, DBCmb_Tipo })
        campo->setEnabled(pEditando);
    Frm_Anexo->HabilitaForm(tarefa);
    Frm_TarefaReferenciada->HabilitaForm(tarefa);
    Frm_Anexo->AtualizaCaption();
    if (pEditando)
        AplicarModelo();
}

// ---- public entry -----------------------------------------------------------------------------

void TfCad_Requisicao::GetRequisicao(int pID, bool pEditar)
{
    if (EmEdicao() || FCadastro->EmEdicao())
        return;
    MostrarRegistro(Variant(pID));
    if (pEditar)
        Btn_EditarClick();
}

// ---- actions ----------------------------------------------------------------------------------

void TfCad_Requisicao::Btn_FinalizarClick()
{
    if (EmEdicao())
        return;
    const int id = RequisicaoMostrada();
    if (id == 0)
        throw TExceptionValidacao(u"Não há Requisições para ser Finalizadas!"_s);
    TAcoesRequisicao::TPerguntas perguntas;
    perguntas.FinalizarComoGenerica = [] {
        return TPN_Mensagem::Confirmacao(
            u"Este cliente possui sistemas especificos, deseja realmente finalizar a requisicao como Generica?"_s,
            false);
    };
    perguntas.Documentacao = [](TCad_Requisicao &pRequisicao) {
        return TfCad_RequisicaoWebDocumentacao::Executar(pRequisicao, true);
    };
    const TAcoesRequisicao::TResultado resultado = TAcoesRequisicao::Finalizar(id, perguntas);
    if (resultado == TAcoesRequisicao::TResultado::Desistiu)
        return;
    TPN_Mensagem::Aviso(resultado == TAcoesRequisicao::TResultado::Reavaliada ? u"Requisicao Reavaliada! "_s
                                                                           : u"Requisicao finalizada! "_s,
        this);
    AbrirDados(id);
    ReabrirConsultaCom(Variant(id));
    PgCtrl_Cadastro->setCurrentIndex(PgConsulta);
}

void TfCad_Requisicao::Btn_ContestarClick()
{
    if (EmEdicao())
        return;
    const int id = RequisicaoMostrada();
    if (id == 0)
        throw TExceptionValidacao(u"Não há Requisições para Contestar!"_s);
    if (!TAcoesRequisicao::Contestar(
            id, [] { return TOtr_Observacao::GetObservacao(u"Contestação"_s, QString(), false); }))
        return;
    AbrirDados(id);
    Timer1Timer();
    TPN_Mensagem::Aviso(u"Erro contestado!"_s, this);
}

int TfCad_Requisicao::RequisicaoMostrada() const
{
    if (PgCtrl_Cadastro->ActivePageIndex() == PgPrincipal && !FCadastro->DtSet()->IsEmpty())
        return FCadastro->Campo(u"ID"_s)->AsInteger();
    return ConsultaTemLinha() ? IdDaConsulta().AsInteger() : 0;
}

// The list read again as it was opened, on the row it stood on (the first when that one is
// gone); the request on "Principal" is left alone. Read with the search panel's filters, a list
// opened on one request would lose that request under the user's eyes, and the next "Finalizar"
// would act on whatever row took its place.
void TfCad_Requisicao::Timer1Timer()
{
    if (!ConsultaTemLinha())
        return;
    const Variant id = IdDaConsulta();
    Consulta().Fechar();
    if (FListaDoId.IsNull())
        CopiarFiltros();
    else
        FiltrarPorId(FListaDoId);
    AbrirComTitulos();
    TDataSet *lista = Consulta().DtSet();
    if (!lista->Locate(u"ID"_s, id))
        lista->First();
}
