#include "development/tasks/TfCad_Tarefa.h"

#include "access/TPN_Mensagem.h"
#include "core/TColorTypes.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TPN_Geral.h"
#include "core/TTarefaStatus.h"
#include "core/TTarefaTipo.h"
#include "core/TTipoComumEnums.h"
#include "customers/tokens/TTelaToken.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TField.h"
#include "development/tasks/TCad_Tarefa.h"
#include "development/tasks/TCad_TarefaDetalhes.h"
#include "development/tasks/TCns_Tarefa.h"
#include "development/tasks/TCns_TarefaDetalhes.h"
#include "development/tasks/TFrm_TarefaAnexo.h"
#include "development/tasks/TFrm_TarefaReferenciada.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "lookup/catalogue/TPN_ConsultaComum.h"
#include "lookup/catalogue/TPN_ConsultaEspecifica.h"
#include "shell/TRegistroTelas.h"
#include "support/calls/TCad_ChamadoTecnico.h"
#include "ui_vcl/grids/TGradeLista.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QStyleOptionViewItem>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfCad_Tarefa> fCad_Tarefa;

namespace {

constexpr int kPaginaStatus = 2;
constexpr int kItemAguardando = 0;
constexpr int kItemReprovado = 2;
const QString kMascaraVazia = u"  /  /    "_s;

struct TCorStatus {
    QString Texto;
    TColor Cor;
};

// The rows of the list by task status, in status order; the legend below the list shows them.
const QList<TCorStatus> &CoresStatus()
{
    static const QList<TCorStatus> cores {
        { u"Aguardando Análise"_s, 0xFFFFFF },
        { u"Análise Aprovada"_s, 0x379539 },
        { u"Análise Reprovada"_s, 0x9595FF },
        { u"Aguardando Reanálise"_s, 0xFCEB9A },
        { u"Aguardando Desenvolvimento"_s, clSilver },
        { u"Em Desenvolvimento"_s, clGray },
        { u"Aguardando Teste"_s, 0xC0B81F },
        { u"Em Teste"_s, 0xDDA40D },
        { u"Aguardando Versão"_s, 0x64B1FF },
        { u"Disponível"_s, clMoneyGreen },
    };
    return cores;
}

// The status is shown as its text; the number is read too, for a list opened without texts.
std::optional<QColor> CorDoStatus(const QString &pStatus)
{
    bool numero = false;
    const int indice = pStatus.toInt(&numero);
    for (int i = 0; i < CoresStatus().size(); ++i)
        if ((numero && indice == i) || (!numero && CoresStatus()[i].Texto == pStatus))
            return ColorToQColor(CoresStatus()[i].Cor);
    return std::nullopt;
}

TItem CodigoENome(TPNButtonEdit *&pCodigo, const QString &pNome, const QString &pRotulo)
{
    return Linha { Kit(pCodigo, pNome).Com(TfCadastroPadrao::SoDigitos), Kit<TPNLabel>(pRotulo).Fator(1) };
}

bool TemLinha(const TDataSet *pDtSet)
{
    return pDtSet && pDtSet->Active() && !pDtSet->IsEmpty();
}

bool Preenchido(const QLineEdit *pEdit)
{
    return !pEdit->text().trimmed().isEmpty();
}

int Codigo(const QLineEdit *pEdit)
{
    return pEdit->text().trimmed().toInt();
}

bool DataPreenchida(const TPNMaskEdit *pEdit)
{
    return pEdit->text() != kMascaraVazia && !QString(pEdit->text()).remove(u' ').remove(u'/').isEmpty();
}

bool EhErro(int pTipo)
{
    return pTipo == TTarefaTipo::TrfTp_Erro || pTipo == TTarefaTipo::TrfTp_ErroCritico;
}

} // namespace

// ---- templates and names ----------------------------------------------------------------------

QStringList TfCad_Tarefa::Modelo(int pTipo)
{
    using namespace TTarefaTipo;
    switch (pTipo) {
    case TrfTp_Erro:
    case TrfTp_ErroCritico:
    case TrfTp_Configuracao:
        return { u"Ambiente: "_s, QString(), u"Caminho: "_s, QString(), u"Configuração: "_s, QString(),
            u"Situação 1: "_s, u"- "_s, QString(), u"Problema: "_s, u"- "_s, QString(),
            u"Sugestão de Solução: "_s, u"- "_s, QString(), u"Segue Anexo(s): "_s };
    case TrfTp_NovaFuncao:
        return { u"Caminho: "_s, QString(), u"Configuração: "_s, QString(), u"Situação 1: "_s, u"- "_s,
            QString(), u"Sugestão de Nova Função: "_s, u"- "_s, QString(), u"Segue Anexo(s): "_s };
    case TrfTp_AnaliseProblema:
        return { u"Ambiente: "_s, QString(), u"Caminho: "_s, QString(), u"Configuração: "_s, QString(),
            u"Situação 1: "_s, u"- "_s, QString(), u"Segue Anexo(s): "_s };
    case TrfTp_CheckList:
        return { u"Ambiente: "_s, QString(), u"Caminho: "_s, QString(), u"Campos: "_s, QString(),
            u"Configuração: "_s, QString(), u"Situação 1: "_s, u"- "_s, QString(), u"Problema: "_s, u"- "_s,
            QString(), u"Sugestão de Solução: "_s, u"- "_s, QString(), u"Segue Anexo(s): "_s };
    case TrfTp_Dinamico:
        return { u"Tipo: Layout/ Relatório Dinâmico ID: "_s, u"Tarefa de criação: "_s, QString(),
            u"Aplicar alterações/ correções conforme descrito abaixo: "_s, QString(), u"Colunas: "_s, u"- "_s,
            QString(), u"Fitros: "_s, u"- "_s, QString(), u"Observações: "_s, u"- "_s, QString() };
    default:
        return {};
    }
}

QString TfCad_Tarefa::NovoNomeAnexo(const QString &pAtual, const QString &pDigitado)
{
    const QString sufixo = QFileInfo(pAtual).suffix();
    const QString extensao = sufixo.isEmpty() ? u".jpg"_s : u"."_s + sufixo;
    const QString nome = pDigitado.trimmed();
    if (nome.isEmpty())
        throw TExceptionValidacao(u"O nome do anexo não pode ser vazio!"_s);
    static const QString invalidos = u"\\/:*?\"<>|"_s;
    if (nome == u"."_s || nome == u".."_s
        || std::any_of(nome.begin(), nome.end(), [](QChar c) { return invalidos.contains(c); }))
        throw TExceptionValidacao(u"Nome de arquivo inválido!"_s);
    return QFileInfo(nome).suffix().isEmpty() ? nome + extensao : nome;
}

// ---- building ---------------------------------------------------------------------------------

TfCad_Tarefa::TfCad_Tarefa(QWidget *pParent)
    : TfCadastroPadrao(pParent)
{
    setObjectName(u"fCad_Tarefa"_s);
    SetCaption(u"Solicitação de Tarefas"_s);
    FCadastro = TBaseSistema::Create<TCad_Tarefa>(this);
    FCadastroItem = TBaseSistema::Create<TCad_TarefaItem>(FCadastro);
    FCadastroOrc = TBaseSistema::Create<TCad_TarefaOrcamento>(FCadastro);
    FTarefaAnexo = TBaseSistema::Create<TCad_TarefaAnexo>(FCadastro);
    FTarefaReferenciada = TBaseSistema::Create<TCad_TarefaReferenciada>(FCadastro);
    FConsulta = TBasePesquisa::Create<TCns_Tarefa>(this);
    FConsultaItem = TBasePesquisa::Create<TCns_TarefaItem>(this);
    FTarefaStatus = TBasePesquisa::Create<TCns_TarefaStatus>(this);
    FCadastro->SetValidaAnexo(true);
    CriarCadastro({
        .Registro = FCadastro,
        .Consulta = TConsultaCadastro::De(FConsulta),
        .Colunas = { { u"ID"_s, u"ID"_s }, { u"DATA_MOV"_s, u"Data Mov."_s },
            { u"LKP_CADASTRO"_s, u"Empresa Solicitante"_s }, { u"ASSUNTO"_s, u"Assunto"_s },
            { u"TIPO"_s, u"Tipo de Tarefa"_s }, { u"RISCO"_s, u"Urgência"_s },
            { u"LKP_DESCRICAO_VERSAO"_s, u"Versão - Erro"_s },
            { u"LKP_VERSAO_CORRECAO"_s, u"Versão - Correção"_s }, { u"LKP_PROJETO"_s, u"Projeto"_s },
            { u"LKP_SISTEMA"_s, u"Sistema"_s }, { u"DATA_ENTREGA"_s, u"Dt Entrega"_s } },
        .Filtros = Filtros(),
        .Principal = Principal(),
        .FocoConsulta = Ed_ID,
        .FocoEdicao = DBBtnEd_Cliente,
        .NomeExcluir = u"o registro"_s,
        .NomeCancelar = u"deste registro"_s,
        .PerguntaExcluir = u"Deseja realmente excluir o registro selecionado?"_s,
        .PerguntaCancelar = u"Deseja cancelar a inclusão ou a edição deste registro?"_s,
        .CancelarPadraoSim = true,
        .AvisoExclusao = u"Não foi possível excluir o Registro"_s,
        .AvisoEditarSemRegistro = u"Não há registros para editar!"_s,
        .BotoesExtras = { Kit(Btn_Copiar, u"Btn_Copiar"_s).Texto(u"Copiar"_s) },
        .PaginasExtras = { PaginaStatus() },
    });
    LigarCampos();
    LigarAcoes();
    FCadastro->SetOnBeforeSendDB([this](QObject *) { AntesDeEnviar(); });
    FCadastro->SetOnAfterSendDB([this](QObject *) { AposEnviar(); });
    ModoEdicao(false);
    fCad_Tarefa = this;
}

TfCad_Tarefa::~TfCad_Tarefa()
{
    PgCtrl_Cadastro->disconnect(this);
}

TItem TfCad_Tarefa::Filtros()
{
    QStringList tipos { u"TODOS"_s };
    tipos << TTarefaTipo::Textos();
    QStringList status { u"TODOS"_s };
    status << TTarefaStatus::Textos();
    const auto data = [](TPNMaskEdit &pEdit) { pEdit.AplicarMascara(u"!99/99/9999;1; "_s); };
    return Grade {
        { u"ID"_s, Kit(Ed_ID, u"Ed_ID"_s).Com(MaiusculasAoDigitar), u"Assunto"_s,
            Kit(Ed_Assunto, u"Ed_Assunto"_s).Com(MaiusculasAoDigitar).Ocupar(1, 2) },
        { u"Programador"_s, CodigoENome(BtnEd_Usuario, u"BtnEd_Usuario"_s, u"Lbl_Usuario"_s), u"Cliente"_s,
            CodigoENome(BtnEd_Cliente, u"BtnEd_Cliente"_s, u"Lbl_Cliente"_s).Ocupar(1, 2) },
        { u"Versão"_s, CodigoENome(BtnEd_Versao, u"BtnEd_Versao"_s, u"Lbl_Versao"_s), u"Projeto"_s,
            CodigoENome(BtnEd_Projeto, u"BtnEd_Projeto"_s, u"Lbl_Projeto"_s).Ocupar(1, 2) },
        { u"Sistema"_s, CodigoENome(BtnEd_Sistema, u"BtnEd_Sistema"_s, u"Lbl_Sistema"_s), u"Grupo Empresa"_s,
            CodigoENome(BtnEd_GrupoEmpresa, u"BtnEd_GrupoEmpresa"_s, u"Lbl_GrupoEmpresa"_s).Ocupar(1, 2) },
        { u"Equipe"_s, CodigoENome(BtnEd_Equipe, u"BtnEd_Equipe"_s, u"Lbl_Equipe"_s), u"Período"_s,
            Linha { Kit(MskEd_Inicial, u"MskEd_Inicial"_s).Com(data), u"à"_s,
                Kit(MskEd_Final, u"MskEd_Final"_s).Com(data), Estica() }
                .Ocupar(1, 2) },
        { u"Tipo"_s, Kit(Cmb_TipoConsulta, u"Cmb_TipoConsulta"_s).Itens(tipos), u"Status"_s,
            Kit(CmbBox_Status, u"CmbBox_Status"_s).Itens(status),
            Linha { BotaoPesquisar(), BotaoLimparPesquisa() } },
    };
}

TItem TfCad_Tarefa::Principal()
{
    const QStringList niveis { u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s };
    return Coluna {
        Kit<TPNGroupBox>(u"GrpBox_Tarefa"_s)
            .Conteudo(Grade {
                { u"ID"_s, Kit<TPNLabel>(u"DBLbl_ID"_s), u"Usuário"_s,
                    Linha {
                        Kit<TPNLabel>(u"DBLbl_Usuario"_s), Kit<TPNLabel>(u"DBLbl_UsuarioNome"_s).Fator(1) } },
                { u"Cliente"_s, CodigoENome(DBBtnEd_Cliente, u"DBBtnEd_Cliente"_s, u"DBLbl_Cliente"_s),
                    u"Contato"_s, Kit(DBEd_Contato, u"DBEd_Contato"_s) },
                { u"Contato (E-Mail)"_s, Kit(DBEd_ContatoEmail, u"DBEd_ContatoEmail"_s), u"Versão"_s,
                    CodigoENome(DBBtnEd_Versao, u"DBBtnEd_Versao"_s, u"DBLbl_Versao"_s) },
                { u"Projeto"_s, CodigoENome(DBBtnEd_Projeto, u"DBBtnEd_Projeto"_s, u"DBLbl_Projeto"_s),
                    u"Sistema"_s, CodigoENome(DBBtnEd_Sistema, u"DBBtnEd_Sistema"_s, u"DBLbl_Sistema"_s) },
                { u"Orçamento"_s,
                    CodigoENome(DBBtnEd_Orcamento, u"DBBtnEd_Orcamento"_s, u"DBLbl_Orcamento"_s), u"Equipe"_s,
                    CodigoENome(DBBtnEd_Equipe, u"DBBtnEd_Equipe"_s, u"DBLbl_Equipe"_s) },
                { u"Assunto"_s, Kit(DBEd_Assunto, u"DBEd_Assunto"_s).Com(MaiusculasAoDigitar), u"Tipo"_s,
                    Kit(DBCmb_Tipo, u"DBCmb_Tipo"_s).Itens(TTarefaTipo::Textos()) },
                { u"Impacto"_s, Kit(DBCmb_Impacto, u"DBCmb_Impacto"_s).Itens(niveis), u"Incidência"_s,
                    Kit(DBCmb_Incidencia, u"DBCmb_Incidencia"_s).Itens(niveis) },
                { u"Data Início"_s, Kit<TPNLabel>(u"DBLbl_DataInicio"_s), u"Data Fim"_s,
                    Kit<TPNLabel>(u"DBLbl_DataFim"_s) },
                { u"Status"_s, Kit<TPNLabel>(u"DBLbl_Status"_s), u"Qtd. de Referência"_s,
                    Kit<TPNLabel>(u"DBLbl_QtdReferencia"_s) },
                { u"Data Entrega"_s, Kit(DBEd_DataEntrega, u"DBEd_DataEntrega"_s), u"Repassado para"_s,
                    Kit<TPNLabel>(u"DBLbl_RepassadoPara"_s) },
            }),
        Kit(PgCtrl_Detalhes, u"PgCtrl_Detalhes"_s)
            .Paginas({
                Pagina(TbSht_Solicitacao, u"TbSht_Solicitacao"_s, u"Solicitação"_s, PainelSolicitacao()),
                Pagina(TbSht_Anexos, u"TbSht_Anexos"_s, u"Anexos(0)"_s, PainelAnexos()),
                Pagina(TbSht_Historico, u"TbSht_Historico"_s, u"Histórico"_s,
                    Coluna { Kit(Grd_Historico, u"Grd_Historico"_s).Com(TPNGrid::SomenteLeitura).Fator(1) }),
                Pagina(TbSht_Referenciada, u"TbSht_Referenciada"_s, u"Tarefa Referenciada"_s,
                    PainelReferenciada()),
            })
            .Fator(1),
    };
}

TItem TfCad_Tarefa::PainelSolicitacao()
{
    return Coluna {
        Linha { u"Solicitador"_s, Kit<TPNLabel>(u"DBLbl_Solicitador"_s),
            Kit<TPNLabel>(u"DBLbl_SolicitadorNome"_s).Fator(1), u"Data Solicitação"_s,
            Kit<TPNLabel>(u"DBLbl_DataSolicitacao"_s), u"Status Solicitação"_s,
            Kit<TPNLabel>(u"DBLbl_StatusSolicitacao"_s) },
        Linha {
            Kit(Btn_ItemNovo, u"Btn_ItemNovo"_s).Texto(u"Novo [Ctrl+N]"_s),
            Kit(Btn_ItemEditar, u"Btn_ItemEditar"_s).Texto(u"Editar"_s),
            Kit(Btn_ItemGravar, u"Btn_ItemGravar"_s).Texto(u"Gravar [Ctrl+G]"_s),
            Kit(Btn_ItemCancelar, u"Btn_ItemCancelar"_s).Texto(u"Cancelar [Ctrl+L]"_s),
            Estica(),
        },
        u"Solicitação:"_s,
        Kit(DBMm_Solicitacao, u"DBMm_Solicitacao"_s).Fator(3),
        u"Análise:"_s,
        Kit(DBMm_Analise, u"DBMm_Analise"_s).Fator(1),
    };
}

TItem TfCad_Tarefa::PainelAnexos()
{
    Frm_Anexo = new TFrm_TarefaAnexo(TFrm_TarefaAnexo::TVariante::Solicitacao, nullptr);
    ComoFilho(*Frm_Anexo);
    TItem anexos(Frm_Anexo);
    anexos.Fator(1);
    return Coluna {
        Linha { Kit(Btn_RenomearAnexo, u"Btn_RenomearAnexo"_s).Texto(u"Renomear Anexo"_s), Estica() },
        anexos,
    };
}

// The shared tab, its controls known here by the screen's own names.
TItem TfCad_Tarefa::PainelReferenciada()
{
    Frm_TarefaReferenciada = new TFrm_TarefaReferenciada(TFrm_TarefaReferenciada::TVariante::Edicao);
    Frm_TarefaReferenciada->SetConferirLinha(true);
    DBBtnEd_TarefaRef = Frm_TarefaReferenciada->DBEd_TarefaReferenciada;
    DBCmb_TipoRef = Frm_TarefaReferenciada->DBCmb_TipoTarefaRef;
    DBEd_DescricaoRef = Frm_TarefaReferenciada->DBEd_DescTarefaRef;
    Btn_RefIncluir = Frm_TarefaReferenciada->Btn_Incluir;
    Btn_RefAlterar = Frm_TarefaReferenciada->Btn_Alterar;
    Btn_RefExcluir = Frm_TarefaReferenciada->Btn_Excluir;
    Btn_RefGravar = Frm_TarefaReferenciada->Btn_Gravar;
    Btn_RefCancelar = Frm_TarefaReferenciada->Btn_Cancelar;
    Grd_Referenciada = Frm_TarefaReferenciada->DBgrd_TarefaReferenciada;
    return Coluna { TItem(Frm_TarefaReferenciada).Fator(1) };
}

TItem TfCad_Tarefa::PaginaStatus()
{
    return Pagina(TbSht_Status, u"TbSht_Status"_s, u"Informações do Status"_s,
        Coluna { Kit(Grd_Status, u"Grd_Status"_s).Com(TPNGrid::SomenteLeitura).Fator(1) });
}

void TfCad_Tarefa::LigarCampos()
{
    const auto ligar
        = [this](TAbsDtSrc *pOrigem, const char *pCampo, const char *pControle, bool pLink = true) {
              TPN_Interface::SetField(pOrigem, { QString::fromLatin1(pCampo) },
                  FindComponent(QString::fromLatin1(pControle)), pLink);
          };
    TAbsDtSrc *tarefa = FCadastro->DataSource();
    const std::pair<const char *, const char *> campos[] = {
        { "ID", "DBLbl_ID" },
        { "FK_CADASTRO", "DBBtnEd_Cliente" },
        { "LKP_CADASTRO", "DBLbl_Cliente" },
        { "CONTATO_CLIENTE", "DBEd_Contato" },
        { "CONTATO_EMAIL", "DBEd_ContatoEmail" },
        { "FK_VERSAO", "DBBtnEd_Versao" },
        { "LKP_DESCRICAO_VERSAO", "DBLbl_Versao" },
        { "FK_PROJETO", "DBBtnEd_Projeto" },
        { "LKP_PROJETO", "DBLbl_Projeto" },
        { "FK_SISTEMA", "DBBtnEd_Sistema" },
        { "LKP_SISTEMA", "DBLbl_Sistema" },
        { "FK_EQUIPE", "DBBtnEd_Equipe" },
        { "LKP_EQUIPE", "DBLbl_Equipe" },
        { "ASSUNTO", "DBEd_Assunto" },
        { "DATA_SOLICITACAO", "DBLbl_DataInicio" },
        { "DATA_FINALIZACAO", "DBLbl_DataFim" },
        { "STATUS", "DBLbl_Status" },
        { "QTDE_REFERENCIA", "DBLbl_QtdReferencia" },
        { "TIPO", "DBCmb_Tipo" },
        { "IMPACTO", "DBCmb_Impacto" },
        { "INCIDENCIA", "DBCmb_Incidencia" },
        { "DATA_ENTREGA", "DBEd_DataEntrega" },
    };
    for (const auto &[campo, controle] : campos)
        ligar(tarefa, campo, controle);
    ligar(tarefa, "FK_USUARIO", "DBLbl_Usuario", false);
    ligar(tarefa, "LKP_USUARIO", "DBLbl_UsuarioNome", false);
    ligar(tarefa, "LKP_DEV_PENDT", "DBLbl_RepassadoPara", false);
    ligar(FCadastroOrc->DataSource(), "FK_ORCAMENTO", "DBBtnEd_Orcamento");
    ligar(FCadastroOrc->DataSource(), "LKP_ORCAMENTO", "DBLbl_Orcamento");

    TAbsDtSrc *item = FCadastroItem->DataSource();
    ligar(item, "FK_USUARIO_SOLICITACAO", "DBLbl_Solicitador", false);
    ligar(item, "LKP_USUARIO_SOLICITACAO", "DBLbl_SolicitadorNome", false);
    ligar(item, "DATA_SOLICITACAO", "DBLbl_DataSolicitacao");
    ligar(item, "STATUS", "DBLbl_StatusSolicitacao");
    ligar(item, "DESCRICAO_SOLICITACAO", "DBMm_Solicitacao");
    ligar(item, "DESCRICAO_ANALISE", "DBMm_Analise");
    DBMm_Analise->setReadOnly(true);

    Frm_Anexo->SetAnexo(FTarefaAnexo);
    Frm_Anexo->SetTabSheet(TbSht_Anexos);

    Frm_TarefaReferenciada->SetReferenciada(FTarefaReferenciada);
    // Not a tab stop here.
    Grd_Referenciada->setFocusPolicy(Qt::NoFocus);

    TPNGridDataLink::Ligar(Grd_Historico, FConsultaItem->DataSource(),
        { u"SOLICITADOR"_s, u"DATA_SOLICITACAO"_s, u"STATUS"_s, u"ANALISTA"_s, u"DATA_ANALISE"_s,
            u"SOLICITACAO_ANALISE"_s })
        ->DefinirColunas({ { u"SOLICITADOR"_s, u"Solicitado por"_s, 150 },
            { u"DATA_SOLICITACAO"_s, u"Data Solicitação"_s, 130 }, { u"STATUS"_s, u"Status"_s, 130 },
            { u"ANALISTA"_s, u"Analisado por"_s, 150 }, { u"DATA_ANALISE"_s, u"Data Análise"_s, 130 },
            { u"SOLICITACAO_ANALISE"_s, u"Solicitação / Análise"_s, 500 } });
    TPNGridDataLink::Ligar(Grd_Status, FTarefaStatus->DataSource(), { u"STATUS"_s, u"DATA_HORA"_s })
        ->DefinirColunas({ { u"STATUS"_s, u"Status"_s, 276 }, { u"DATA_HORA"_s, u"Data Início"_s, 212 } });

    TPNGridDataLink::De(Grd_Grade)->DefinirColunas({ { u"ID"_s, u"ID"_s, 60 },
        { u"DATA_MOV"_s, u"Data Mov."_s, 90 }, { u"LKP_CADASTRO"_s, u"Empresa Solicitante"_s, 380 },
        { u"ASSUNTO"_s, u"Assunto"_s, 300 }, { u"TIPO"_s, u"Tipo de Tarefa"_s, 83 },
        { u"RISCO"_s, u"Urgência"_s, 70 }, { u"LKP_DESCRICAO_VERSAO"_s, u"Versão - Erro"_s, 159 },
        { u"LKP_VERSAO_CORRECAO"_s, u"Versão - Correção"_s, 169 }, { u"LKP_PROJETO"_s, u"Projeto"_s, 180 },
        { u"LKP_SISTEMA"_s, u"Sistema"_s, 200 }, { u"DATA_ENTREGA"_s, u"Dt Entrega"_s, 70 } });
    QList<TGradeLista::TCor> legenda;
    for (const TCorStatus &cor : CoresStatus())
        legenda.push_back({ ColorToQColor(cor.Cor), cor.Texto });
    TGradeLista::LegendaAbaixo(*this, TbSht_Consulta, TGradeLista::Legenda(legenda));
    TPN_Interface::SetDrawColumnCell(
        Grd_Grade, [this](QObject *, QStyleOptionViewItem &Option, const QModelIndex &Index) {
            if (const std::optional<QColor> cor
                = CorDoStatus(TGradeLista::ValorDaLinha(Grd_Grade, Index, u"STATUS"_s)))
                TGradeLista::Pintar(Option, *cor);
        });

    // The programmer is named only while he is an active user whose person is an employee.
    const std::pair<TPNButtonEdit *, std::pair<QString, QString>> nomes[] = {
        { BtnEd_Usuario,
            { u"SYS_USUARIO Usu left join CADASTRO Cad on Cad.ID = Usu.FK_FUNCIONARIO"_s, u"Usu.NOME"_s } },
        { BtnEd_Cliente, { u"CADASTRO"_s, u"FANTASIA"_s } },
        { BtnEd_Versao, { u"VERSAO"_s, u"DESCRICAO"_s } },
        { BtnEd_Projeto, { u"PROJETO"_s, u"DESCRICAO"_s } },
        { BtnEd_Sistema, { u"SISTEMA"_s, u"DESCRICAO"_s } },
        { BtnEd_GrupoEmpresa, { u"CADASTRO_GRUPO"_s, u"DESCRICAO"_s } },
        { BtnEd_Equipe, { u"PROG_EQUIPE"_s, u"DESCRICAO"_s } },
    };
    for (const auto &[campo, origem] : nomes) {
        auto *rotulo = qobject_cast<TPNLabel *>(
            FindComponent(QString(campo->objectName()).replace(u"BtnEd_"_s, u"Lbl_"_s)));
        QString condicao;
        if (campo == BtnEd_Cliente)
            condicao = u"CHK_CLIENTE ='S' and CHK_SISTEMAS = 'S'"_s;
        else if (campo == BtnEd_Equipe)
            condicao = u"STATUS = 0"_s;
        else if (campo == BtnEd_Usuario)
            condicao = u"Cad.CHK_FUNCIONARIO = 'S' and Usu.STATUS = 0"_s;
        const QString chave = campo == BtnEd_Usuario ? u"Usu.ID"_s : u"ID"_s;
        campo->OnExit = [campo, rotulo, origem, condicao, chave](QObject *) {
            TTelaToken::NomeDoCodigo(campo, rotulo, origem.first, origem.second, condicao, chave);
        };
    }
    const std::pair<TPNLabel *, std::pair<TPNButtonEdit *, TRelDinamicoTipoLkp>> links[] = {
        { qobject_cast<TPNLabel *>(FindComponent(u"Lbl_Usuario"_s)),
            { BtnEd_Usuario, TRelDinamicoTipoLkp::RelDinTpLkp_Usuario } },
        { qobject_cast<TPNLabel *>(FindComponent(u"Lbl_Cliente"_s)),
            { BtnEd_Cliente, TRelDinamicoTipoLkp::RelDinTpLkp_Cliente } },
        { qobject_cast<TPNLabel *>(FindComponent(u"Lbl_Versao"_s)),
            { BtnEd_Versao, TRelDinamicoTipoLkp::RelDinTpLkp_Versao } },
        { qobject_cast<TPNLabel *>(FindComponent(u"Lbl_Projeto"_s)),
            { BtnEd_Projeto, TRelDinamicoTipoLkp::RelDinTpLkp_Projeto } },
        { qobject_cast<TPNLabel *>(FindComponent(u"Lbl_Sistema"_s)),
            { BtnEd_Sistema, TRelDinamicoTipoLkp::RelDinTpLkp_Sistema } },
        { qobject_cast<TPNLabel *>(FindComponent(u"Lbl_GrupoEmpresa"_s)),
            { BtnEd_GrupoEmpresa, TRelDinamicoTipoLkp::RelDinTpLkp_EmpresaGrupo } },
        { qobject_cast<TPNLabel *>(FindComponent(u"Lbl_Equipe"_s)),
            { BtnEd_Equipe, TRelDinamicoTipoLkp::RelDinTpLkp_Equipe } },
    };
    for (const auto &[rotulo, alvo] : links)
        TPN_Interface::setLink(rotulo, alvo.first, alvo.second);
}

void TfCad_Tarefa::LigarAcoes()
{
    const std::pair<TPNButton *, void (TfCad_Tarefa::*)()> acoes[] = {
        { Btn_Copiar, &TfCad_Tarefa::Btn_CopiarClick },
        { Btn_ItemNovo, &TfCad_Tarefa::Btn_ItemNovoClick },
        { Btn_ItemEditar, &TfCad_Tarefa::Btn_ItemEditarClick },
        { Btn_ItemGravar, &TfCad_Tarefa::Btn_ItemGravarClick },
        { Btn_ItemCancelar, &TfCad_Tarefa::Btn_ItemCancelarClick },
        { Btn_RenomearAnexo, &TfCad_Tarefa::Btn_RenomearAnexoClick },
    };
    for (const auto &[botao, acao] : acoes)
        TPN_Botao::LigarClique(botao, this, [this, acao] { (this->*acao)(); });
    for (TPNButtonEdit *campo : { BtnEd_Usuario, BtnEd_Cliente, BtnEd_Versao, BtnEd_Projeto, BtnEd_Sistema,
             BtnEd_GrupoEmpresa, BtnEd_Equipe, DBBtnEd_Cliente, DBBtnEd_Versao, DBBtnEd_Projeto,
             DBBtnEd_Sistema, DBBtnEd_Equipe, DBBtnEd_Orcamento })
        campo->OnButtonClick
            = [this, campo](QObject *) { ExecutarProtegido(this, [&] { Pesquisar(campo); }); };
    connect(DBCmb_Tipo, &QComboBox::activated, this, [this] { RegraImpacto(); });
    connect(
        PgCtrl_Cadastro, &QTabWidget::currentChanged, this, [this](int pPagina) { PaginaMudou(pPagina); });
}

void TfCad_Tarefa::Pesquisar(TPNButtonEdit *pCampo)
{
    int escolhido = 0;
    if (pCampo == BtnEd_Usuario)
        escolhido = TPN_Consulta::UsuarioProgramador(QString());
    else if (pCampo == BtnEd_Cliente)
        escolhido = TPN_Consulta::Cliente(u"CHK_SISTEMAS = 'S'"_s);
    else if (pCampo == BtnEd_Versao || pCampo == DBBtnEd_Versao)
        escolhido = TPN_ConsultaEspecifica::Versao(QString(), QString());
    else if (pCampo == BtnEd_Projeto)
        escolhido = TPN_ConsultaEspecifica::Projeto(QString(), QString());
    else if (pCampo == DBBtnEd_Projeto)
        escolhido = TPN_ConsultaEspecifica::Projeto(u"STATUS = 0"_s, QString());
    else if (pCampo == BtnEd_Sistema || pCampo == DBBtnEd_Sistema)
        escolhido = TPN_ConsultaEspecifica::Sistema(QString(), QString());
    else if (pCampo == BtnEd_GrupoEmpresa)
        escolhido = TPN_Consulta::EmpresaGrupo(QString(), false);
    else if (pCampo == BtnEd_Equipe || pCampo == DBBtnEd_Equipe)
        escolhido = TPN_ConsultaEspecifica::Equipe(0, u"STATUS = 0"_s);
    else if (pCampo == DBBtnEd_Cliente)
        escolhido = TPN_ConsultaComum::Cadastro(u"Consulta de Clientes"_s,
            u"CHK_SISTEMAS = 'S' and CHK_CLIENTE = 'S' AND Coalesce((select  first 1 CadN.OPERACAO from "
            "CADASTRO_NEGATIVACAO CadN where CAD.ID = CadN.FK_CADASTRO Order by DATA_HORA Desc),1)= 1"_s,
            true, false, true, nullptr, false, false);
    else if (pCampo == DBBtnEd_Orcamento)
        escolhido = TPN_ConsultaEspecifica::Orcamento(
            u"Exists(Select first 1 C.ID from CONTA C where C.ID = FK_CONTA and C.TOTAL_PAGO <> 0)"_s);
    TTelaToken::EscreverEscolha(this, pCampo, escolhido);
}

// ---- state ------------------------------------------------------------------------------------

int TfCad_Tarefa::StatusTarefa() const
{
    const TField &status = *FCadastro->Campo(u"STATUS"_s);
    return status.IsNull() ? -1 : status.AsInteger();
}

bool TfCad_Tarefa::EditandoItem() const
{
    return Btn_ItemGravar->isEnabled();
}

bool TfCad_Tarefa::EditandoReferenciada() const
{
    return Frm_TarefaReferenciada->LinhaAberta();
}

void TfCad_Tarefa::AtualizarAnexos()
{
    Frm_Anexo->AtualizaCaption();
}

void TfCad_Tarefa::CarregarPorId(int pId)
{
    FCadastro->LoadFromDB({ Variant(pId) });
    FCadastroItem->LoadFromDB({ Variant(pId) });
    FCadastroOrc->LoadFromDB({ Variant(pId) });
    FConsultaItem->Fechar(true);
    FConsultaItem->StatusTarefaItem = kItemReprovado;
    FConsultaItem->Tarefa = pId;
    FConsultaItem->Abrir();
    FTarefaStatus->Fechar(true);
    FTarefaStatus->Tarefa = pId;
    FTarefaStatus->Abrir();
    FTarefaAnexo->LoadFromDB({ Variant(pId) });
    FTarefaReferenciada->LoadFromDB({ Variant(pId) });
    AtualizarAnexos();
}

void TfCad_Tarefa::RegraImpacto()
{
    const int tipo = DBCmb_Tipo->currentIndex();
    const bool habilita = EmEdicao() && EhErro(tipo);
    DBCmb_Impacto->setEnabled(habilita);
    DBCmb_Incidencia->setEnabled(habilita);
}

void TfCad_Tarefa::ModoItem(bool pEditando)
{
    Btn_ItemNovo->setEnabled(!pEditando);
    Btn_ItemEditar->setEnabled(!pEditando);
    Btn_ItemGravar->setEnabled(pEditando);
    Btn_ItemCancelar->setEnabled(pEditando);
    DBMm_Solicitacao->setReadOnly(!pEditando);
}

void TfCad_Tarefa::AoMudarModo(bool pEditando)
{
    Btn_Copiar->setEnabled(!pEditando);
    ModoItem(false);
    Frm_Anexo->HabilitaForm(pEditando);
    for (QWidget *controle :
        std::initializer_list<QWidget *> { Btn_ItemNovo, Btn_ItemEditar, Btn_RenomearAnexo })
        controle->setEnabled(pEditando);
    Frm_TarefaReferenciada->HabilitaForm(pEditando);
    DBMm_Analise->setEnabled(false);
    RegraImpacto();
}

void TfCad_Tarefa::PaginaMudou(int pPagina)
{
    if (pPagina != kPaginaStatus || !ConsultaTemLinha() || FCadastro->EmEdicao())
        return;
    ExecutarProtegido(this, [this] { Carregar(IdDaConsulta()); });
}

// A technical call prepares its task on a screen it has just opened, before Qt delivers the
// screen's first show, which would otherwise turn the pending task's editing off.
void TfCad_Tarefa::showEvent(QShowEvent *pEvento)
{
    const bool editando = EmEdicao() && FCadastro->EmEdicao();
    TfCadastroPadrao::showEvent(pEvento);
    if (editando)
        ModoEdicao(true);
}

// ---- the steps the frame leaves to the screen ---------------------------------------------------

void TfCad_Tarefa::CopiarFiltros()
{
    const QString id = Ed_ID->text().trimmed();
    if (!id.isEmpty()) {
        bool numero = false;
        const int valor = id.toInt(&numero);
        if (!numero)
            throw TExceptionValidacao(u"O ID informado não é um número válido!"_s);
        FConsulta->IdTarefa = valor;
    }
    if (Preenchido(BtnEd_Versao))
        FConsulta->Versao = Codigo(BtnEd_Versao);
    if (Preenchido(BtnEd_Projeto))
        FConsulta->Projeto = Codigo(BtnEd_Projeto);
    if (Preenchido(BtnEd_Sistema))
        FConsulta->Sistema = Codigo(BtnEd_Sistema);
    if (Preenchido(BtnEd_GrupoEmpresa))
        FConsulta->Grupo = Codigo(BtnEd_GrupoEmpresa);
    if (Preenchido(BtnEd_Cliente))
        FConsulta->Cadastro = Codigo(BtnEd_Cliente);
    if (Preenchido(BtnEd_Usuario))
        FConsulta->Desenvolvedor = Codigo(BtnEd_Usuario);
    if (Preenchido(BtnEd_Equipe))
        FConsulta->Equipe = Codigo(BtnEd_Equipe);
    if (Preenchido(Ed_Assunto))
        FConsulta->Assunto = Ed_Assunto->text().trimmed();
    if (CmbBox_Status->currentIndex() > 0) {
        FConsulta->Status = CmbBox_Status->currentIndex() - 1;
        FConsulta->StatusFiltrar = true;
    }
    if (Cmb_TipoConsulta->currentIndex() > 0)
        FConsulta->Tipo = Cmb_TipoConsulta->currentIndex() - 1;
    if (DataPreenchida(MskEd_Inicial) && DataPreenchida(MskEd_Final)) {
        TDateTime inicio = 0;
        TDateTime fim = 0;
        if (Rtl::TryStrToDate(MskEd_Inicial->text(), inicio) && Rtl::TryStrToDate(MskEd_Final->text(), fim)) {
            FConsulta->DataIni = inicio;
            FConsulta->DataFin = fim;
        }
    }
    FConsulta->Usuario = TDadosGerais::getInstance().UsuarioAtual().ID;
    FConsulta->ApenasComSolicitacao = false;
}

void TfCad_Tarefa::FiltrarPorId(const Variant &pId)
{
    FConsulta->IdTarefa = pId.AsInteger();
    FConsulta->Usuario = TDadosGerais::getInstance().UsuarioAtual().ID;
}

void TfCad_Tarefa::LimparFiltros()
{
    TfCadastroPadrao::LimparFiltros();
    MskEd_Inicial->setText(kMascaraVazia);
    MskEd_Final->setText(kMascaraVazia);
    CarregarPorId(0);
}

void TfCad_Tarefa::Carregar(const Variant &pId)
{
    CarregarPorId(pId.IsNull() ? 0 : pId.AsInteger());
}

void TfCad_Tarefa::AntesDeIncluir()
{
    FTarefaExcluida = 0;
}

void TfCad_Tarefa::AposIncluir()
{
    FCadastroOrc->Incluir();
    FConsultaItem->Fechar(true);
    TbSht_Anexos->PageControl()->setTabText(
        TbSht_Anexos->PageControl()->indexOf(TbSht_Anexos), u"Anexos(0)"_s);
}

void TfCad_Tarefa::AntesDeEditar()
{
    FTarefaExcluida = 0;
    const int status = StatusTarefa();
    if (status != TTarefaStatus::TrfSts_AguardandoAnalise && status != TTarefaStatus::TrfSts_AnaliseReprovada
        && status != TTarefaStatus::TrfSts_AguardandoReanalise)
        throw TExceptionValidacao(
            u"Não é possivel Editar uma Tarefa que não esteja em: Aguardando Analise/ReAnalise Reprovada"_s);
}

void TfCad_Tarefa::AposEditar()
{
    TAbsDtSet &orcamento = *FCadastroOrc->DtSet();
    if (orcamento.IsEmpty()) {
        orcamento.Append();
    } else {
        orcamento.First();
        FCadastroOrc->Editar();
    }
}

void TfCad_Tarefa::AntesDeExcluir()
{
    if (StatusTarefa() != TTarefaStatus::TrfSts_AguardandoAnalise)
        throw TExceptionValidacao(u"Só é possivel excluir tarefas que estejam Aguardando análise!"_s);
    FTarefaExcluida = FCadastro->Campo(u"ID"_s)->AsInteger();
}

void TfCad_Tarefa::ValidarGravacao()
{
    if (EditandoItem())
        Btn_ItemGravarClick();
    if (!TemLinha(FCadastroItem->DtSet()))
        throw TExceptionValidacao(u"Necessario informar pelo menos uma solicitação!"_s);
    if (EditandoReferenciada())
        throw TExceptionValidacao(u"Por favor grave ou cancele a tarefa referenciada primeiro!"_s);
    TAbsDtSet &orcamento = *FCadastroOrc->DtSet();
    if (!orcamento.IsEmpty() && FCadastroOrc->Campo(u"FK_ORCAMENTO"_s)->IsNull()) {
        FCadastroOrc->Cancelar();
        if (!orcamento.IsEmpty())
            FCadastroOrc->Excluir();
    }
    FCadastroOrc->Gravar();
    const int referencias
        = FTarefaReferenciada->DtSet()->IsEmpty() ? 0 : FTarefaReferenciada->DtSet()->RecordCount();
    if (!FCadastro->EmEdicao())
        FCadastro->Editar();
    FCadastro->Campo(u"QTDE_REFERENCIA"_s)->SetAsInteger(referencias);
}

// A task other tasks refer to stays; the task's own references, quote link and attachments go
// with it in the same write.
void TfCad_Tarefa::AntesDeEnviar()
{
    if (FTarefaExcluida == 0)
        return;
    const int tarefa = std::exchange(FTarefaExcluida, 0);
    TAbsTransaction *transacao = FCadastro->Transaction();
    const Variant referencia
        = transacao->AbsDataBase()->GetLookup(Variant(tarefa), u"FK_TAREFA_REFERENCIADA"_s,
            u"TAREFA_REFERENCIADA"_s, u"ID"_s, u"FK_TAREFA <> %1"_s.arg(tarefa), transacao, false);
    if (!referencia.IsNullOrEmpty())
        throw TExceptionValidacao(u"Não foi possível excluir o Registro"_s);
    for (TBaseSistema *detalhe :
        std::initializer_list<TBaseSistema *> { FTarefaAnexo, FTarefaReferenciada, FCadastroOrc }) {
        TAbsDtSet &linhas = *detalhe->DtSet();
        while (!linhas.IsEmpty()) {
            linhas.First();
            detalhe->Excluir();
        }
    }
}

// The call learns its task in the task's own transaction: both are written or neither is.
void TfCad_Tarefa::AposEnviar()
{
    if (FChamadoTecnicoOrigem == 0)
        return;
    TAbsTransaction *transacao = FCadastro->Transaction();
    transacao->AbsDataBase()->ExecuteSQL(transacao,
        u"UPDATE CHAMADO_TECNICO SET FK_TAREFA = :FK_TAREFA WHERE ID = :ID"_s,
        { FCadastro->Campo(u"ID"_s)->AsVariant(), Variant(FChamadoTecnicoOrigem) });
}

void TfCad_Tarefa::AposGravar(const Variant &)
{
    FChamadoTecnicoOrigem = 0;
    Consulta().Fechar();
    BtBtn_PesquisarClick();
}

void TfCad_Tarefa::AposCancelar()
{
    FChamadoTecnicoOrigem = 0;
}

// ---- load, copy and generation ----------------------------------------------------------------

void TfCad_Tarefa::LoadTarefa(int pTarefa, bool pEditar)
{
    if (FCadastro->EmEdicao() || EmEdicao())
        throw TExceptionValidacao(
            u"Não foi possível abrir a tarefa gerada pois há uma tarefa sendo Editada!"_s);
    Consulta().Fechar();
    FiltrarPorId(Variant(pTarefa));
    AbrirComTitulos();
    CarregarPorId(pTarefa);
    const QSignalBlocker bloqueio(PgCtrl_Cadastro);
    PgCtrl_Cadastro->SetActivePageIndex(PgPrincipal);
    if (pEditar)
        Btn_EditarClick();
    AtualizarAnexos();
}

void TfCad_Tarefa::Btn_CopiarClick()
{
    if (!ConsultaTemLinha())
        throw TExceptionValidacao(u"Não há registros para cópia!"_s);
    TDataSet &origem = *Consulta().DtSet();
    const Variant id = origem.FieldByName(u"ID"_s).AsVariant();
    if (!TPN_Mensagem::Confirmacao(u"Deseja copiar a Tarefa ID: "_s + id.AsString()))
        return;
    // The list shows texts; the stored values are read from the task itself.
    CarregarPorId(id.AsInteger());
    QList<std::pair<QString, Variant>> valores;
    for (const char *nome : { "FK_VERSAO", "FK_CADASTRO", "TIPO", "CONTATO_CLIENTE", "CONTATO_EMAIL",
             "ASSUNTO", "FK_SISTEMA", "DATA_ENTREGA", "FK_PROJETO", "FK_EQUIPE", "INCIDENCIA", "IMPACTO" })
        valores.push_back(
            { QString::fromLatin1(nome), FCadastro->Campo(QString::fromLatin1(nome))->AsVariant() });
    Btn_NovoClick();
    for (const auto &[nome, valor] : valores)
        TPN_Interface::SetValue(*FCadastro->Campo(nome), valor);
    FConsultaItem->Fechar(true);
    FConsultaItem->Tarefa = id.AsInteger();
    FConsultaItem->StatusTarefaItem = TCns_TarefaItem::kSemFiltro;
    FConsultaItem->Abrir();
    FCadastroItem->Incluir();
    if (!FConsultaItem->DtSet()->IsEmpty()) {
        FConsultaItem->DtSet()->First();
        FCadastroItem->Campo(u"DESCRICAO_SOLICITACAO"_s)
            ->SetAsString(FConsultaItem->DtSet()->FieldByName(u"DESCRICAO_SOLICITACAO"_s).AsString());
    }
    FCadastroItem->Gravar();
    RegraImpacto();
}

void TfCad_Tarefa::GerarTarefa(TCad_ChamadoTecnico *pChamado, TCad_ChamadoTecnicoAnexo *pAnexo)
{
    if (!pChamado)
        throw TExceptionErroInterno(u"TCad_ChamadoTecnico não instanciado em TfCad_Tarefa.GerarTarefa!"_s);
    if (FCadastro->EmEdicao() || EmEdicao())
        throw TExceptionValidacao(u"Grave ou cancelar a Tarefa atual antes de gerar outra!"_s);
    Btn_NovoClick();
    const auto copiar = [&](const char *pDestino, const char *pOrigem) {
        FCadastro->Campo(QString::fromLatin1(pDestino))
            ->SetAsVariant(pChamado->Campo(QString::fromLatin1(pOrigem))->AsVariant());
    };
    copiar("ASSUNTO", "DESCRICAO");
    copiar("FK_CADASTRO", "FK_CLIENTE");
    copiar("FK_VERSAO", "FK_VERSAO");
    copiar("FK_SISTEMA", "FK_SISTEMA");
    copiar("CONTATO_CLIENTE", "CONTATO");
    copiar("CONTATO_EMAIL", "CONTATO_EMAIL");
    FCadastro->Campo(u"TIPO"_s)->SetAsInteger(TTarefaTipo::TrfTp_Erro);
    FCadastro->Campo(u"REUNIAO_VERSAO"_s)->SetAsInteger(1);
    FCadastroItem->Incluir();
    FCadastroItem->Campo(u"DESCRICAO_SOLICITACAO"_s)
        ->SetAsVariant(pChamado->Campo(u"SOLICITACAO"_s)->AsVariant());
    FCadastroItem->Gravar();
    if (pAnexo && pAnexo->DtSet()->Active()) {
        TAbsDtSet &linhas = *pAnexo->DtSet();
        for (linhas.First(); !linhas.Eof(); linhas.Next()) {
            FTarefaAnexo->Incluir();
            FTarefaAnexo->Campo(u"MOMENTO_ORIGEM"_s)->SetAsInteger(0);
            for (const char *campo : { "ANEXO", "ANEXO_TIPO", "DESCRICAO" })
                FTarefaAnexo->Campo(QString::fromLatin1(campo))
                    ->SetAsVariant(pAnexo->Campo(QString::fromLatin1(campo))->AsVariant());
            FTarefaAnexo->Gravar();
        }
    }
    AtualizarAnexos();
    ModoItem(false);
    FChamadoTecnicoOrigem = pChamado->Campo(u"ID"_s)->AsInteger();
    DBCmb_Tipo->setCurrentIndex(TTarefaTipo::TrfTp_Erro);
    RegraImpacto();
}

void TfCad_Tarefa::GerarPorOrcamento(const TOrcamentoTarefa *pOrcamento, const TOrcamentoTarefaAnexos *pAnexo)
{
    if (!pOrcamento)
        throw TExceptionErroInterno(u"TCad_Orcamento não instanciado!"_s);
    if (FCadastro->EmEdicao() || EmEdicao())
        throw TExceptionValidacao(u"Grave ou cancelar a Tarefa atual antes de gerar outra!"_s);
    if (pOrcamento->ID == 0)
        throw TExceptionValidacao(u"Selecione um orçamento válido!!"_s);
    Btn_NovoClick();
    FCadastroOrc->Campo(u"FK_ORCAMENTO"_s)->SetAsInteger(pOrcamento->ID);
    FCadastro->Campo(u"CONTATO_CLIENTE"_s)->SetAsString(pOrcamento->CONTATO);
    FCadastro->Campo(u"CONTATO_EMAIL"_s)->SetAsString(pOrcamento->CONTATO_EMAIL);
    FCadastro->Campo(u"ASSUNTO"_s)->SetAsString(pOrcamento->ASSUNTO);
    FCadastroItem->Incluir();
    FCadastroItem->Campo(u"DESCRICAO_SOLICITACAO"_s)->SetAsString(pOrcamento->REQUISITO);
    FCadastroItem->Gravar();
    const std::pair<const char *, std::optional<int>> codigos[] = {
        { "FK_CADASTRO", pOrcamento->FK_CLIENTE },
        { "FK_PROJETO", pOrcamento->FK_PROJETO },
        { "FK_SISTEMA", pOrcamento->FK_SISTEMA },
    };
    for (const auto &[campo, valor] : codigos)
        if (valor)
            FCadastro->Campo(QString::fromLatin1(campo))->SetAsInteger(*valor);
    if (pAnexo) {
        const auto depois = qScopeGuard([this] { AtualizarAnexos(); });
        for (const TOrcamentoTarefaAnexo &anexo : *pAnexo) {
            FTarefaAnexo->Incluir();
            if (anexo.ANEXO)
                FTarefaAnexo->Campo(u"ANEXO"_s)->SetAsBytes(*anexo.ANEXO);
            if (anexo.DESCRICAO)
                FTarefaAnexo->Campo(u"DESCRICAO"_s)->SetAsString(*anexo.DESCRICAO);
            if (anexo.FK_USUARIO)
                FTarefaAnexo->Campo(u"FK_USUARIO"_s)->SetAsInteger(*anexo.FK_USUARIO);
            if (anexo.DATA_HORA)
                FTarefaAnexo->Campo(u"DATE_TIME"_s)->SetAsDateTime(Rtl::FromQDateTime(*anexo.DATA_HORA));
            if (anexo.ANEXO_TIPO)
                FTarefaAnexo->Campo(u"ANEXO_TIPO"_s)->SetAsString(*anexo.ANEXO_TIPO);
            FTarefaAnexo->Gravar();
        }
    }
    AtualizarAnexos();
    TPN_Interface::SetFocus(DBBtnEd_Versao);
}

// ---- request items ----------------------------------------------------------------------------

void TfCad_Tarefa::Btn_ItemNovoClick()
{
    if (TemLinha(FCadastroItem->DtSet()))
        throw TExceptionValidacao(
            u"Não é possivel inserir caso uma solicitação já esteja em análise ou aprovada!"_s);
    FCadastroItem->Incluir();
    const int tarefa = FCadastro->Campo(u"ID"_s)->IsNull() ? 0 : FCadastro->Campo(u"ID"_s)->AsInteger();
    // The latest reproved request, read on the default connection.
    const Variant texto = TBaseDadosPadrao::BD()->GetLookup(Variant(tarefa), u"FK_TAREFA"_s, u"TAREFA_ITEM"_s,
        u"DESCRICAO_SOLICITACAO"_s,
        u"STATUS = 2 and ID = (select max(I2.ID) from TAREFA_ITEM I2 where I2.FK_TAREFA = %1 and I2.STATUS = 2)"_s
            .arg(tarefa),
        nullptr, false);
    const QString inicio = texto.IsNullOrEmpty() ? QString() : texto.AsString();
    ModoItem(true);
    const TField &tipo = *FCadastro->Campo(u"TIPO"_s);
    const QStringList modelo = Modelo(tipo.IsNull() ? TTarefaTipo::kNaoInformado : tipo.AsInteger());
    QStringList linhas;
    if (!inicio.isEmpty())
        linhas << inicio;
    linhas << modelo;
    FCadastroItem->Campo(u"DESCRICAO_SOLICITACAO"_s)->SetAsString(linhas.join(u'\n'));
    if (DBMm_Solicitacao->isEnabled())
        TPN_Interface::SetFocus(DBMm_Solicitacao);
}

void TfCad_Tarefa::Btn_ItemEditarClick()
{
    if (!TemLinha(FCadastroItem->DtSet()))
        throw TExceptionValidacao(u"Não há registros para serem editados!"_s);
    const TField &status = *FCadastroItem->Campo(u"STATUS"_s);
    if (!status.IsNull() && status.AsInteger() != kItemAguardando)
        throw TExceptionValidacao(u"Não é possivel Editar esta Tarefa!"_s);
    FCadastroItem->Editar();
    ModoItem(true);
}

void TfCad_Tarefa::Btn_ItemGravarClick()
{
    FCadastroItem->Gravar();
    if (StatusTarefa() == TTarefaStatus::TrfSts_AnaliseReprovada)
        FCadastro->Campo(u"STATUS"_s)->SetAsInteger(TTarefaStatus::TrfSts_AguardandoReanalise);
    ModoItem(false);
    TPN_Interface::SetFocus(Btn_ItemNovo);
}

void TfCad_Tarefa::Btn_ItemCancelarClick()
{
    FCadastroItem->Cancelar();
    ModoItem(false);
    TPN_Interface::SetFocus(Btn_ItemNovo);
}

// ---- attachments ------------------------------------------------------------------------------

void TfCad_Tarefa::Btn_RenomearAnexoClick()
{
    const int status = StatusTarefa();
    if (status != TTarefaStatus::TrfSts_AguardandoAnalise
        && status != TTarefaStatus::TrfSts_AguardandoReanalise)
        throw TExceptionValidacao(u"Não é possível renomear anexo. \rStatus da tarefa deve ser \"Aguardando "
                                  "Análise\" ou \"Reanálise\"."_s);
    if (!TemLinha(FTarefaAnexo->DtSet()))
        throw TExceptionValidacao(u"Não há anexo selecionado!"_s);
    const TField &dono = *FTarefaAnexo->Campo(u"FK_USUARIO"_s);
    if (dono.IsNull() || dono.AsInteger() != TDadosGerais::getInstance().UsuarioAtual().ID)
        throw TExceptionValidacao(u"Não é possível renomear anexo de outro usuário!"_s);
    const QString atual = FTarefaAnexo->Campo(u"DESCRICAO"_s)->AsString();
    QString digitado = atual;
    if (!TPN_Geral::InputQueryStayOnTop(u"Renomear Anexo"_s, u"Digite o novo nome para o anexo:"_s, digitado))
        return;
    const QString novo = NovoNomeAnexo(atual, digitado);
    try {
        FTarefaAnexo->Editar();
        FTarefaAnexo->Campo(u"DESCRICAO"_s)->SetAsString(novo);
        FTarefaAnexo->Gravar();
    } catch (const std::exception &E) {
        FTarefaAnexo->Cancelar();
        TPN_Mensagem::ErroInterno(
            u"Erro ao renomear anexo: "_s + QString::fromUtf8(E.what()), u"Renomear anexo"_s);
        throw;
    }
    Frm_Anexo->HabilitaForm(true);
    AtualizarAnexos();
}

// ---- keys -------------------------------------------------------------------------------------

void TfCad_Tarefa::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (Shift == Qt::ControlModifier) {
        if (Key == 'G' && Btn_ItemGravar->isEnabled()) {
            Key = 0;
            MoverFocoAdiante(this);
            Btn_ItemGravarClick();
            return;
        }
        if (Key == 'L' && EditandoItem()) {
            Key = 0;
            Btn_ItemCancelarClick();
            return;
        }
        if (Key == 'N' && Btn_Gravar->isEnabled() && !EditandoItem()) {
            Key = 0;
            Btn_ItemNovoClick();
            return;
        }
    }
    if (TTelaToken::PesquisarComF5(this, Key))
        return;
    TfCadastroPadrao::FormKeyDown(Sender, Key, Shift);
}

// ---- the technical calls' task offer ----------------------------------------------------------

namespace TGeracaoTarefa {

void Instalar()
{
    TGeracaoTarefaChamado::Instalar([](TCad_ChamadoTecnico &pChamado, TCad_ChamadoTecnicoAnexo *pAnexo) {
        if (!TRegistroTelas::Abrir(u"TfCad_Tarefa"_s))
            return;
        if (auto *tela = qobject_cast<TfCad_Tarefa *>(TRegistroTelas::Instancia(u"TfCad_Tarefa"_s)))
            tela->GerarTarefa(&pChamado, pAnexo);
    });
}

} // namespace TGeracaoTarefa
