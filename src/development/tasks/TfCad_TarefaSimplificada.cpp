#include "development/tasks/TfCad_TarefaSimplificada.h"

#include "access/TPN_Mensagem.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TTarefaTipo.h"
#include "core/TTipoComumEnums.h"
#include "customers/tokens/TTelaToken.h"
#include "data/TAbsDataBase.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TOtr_Functions.h"
#include "data/TPN_Anexo.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "data/dataset/TField.h"
#include "development/requests/TfCns_TarefaDetalhe.h"
#include "development/requests/TfCns_TarefaRef.h"
#include "development/tasks/TCad_TarefaSimplificada.h"
#include "development/tasks/TOtr_AnaliseTarefa.h"
#include "development/tasks/TTarefaCampos.h"
#include "development/tasks/TTelaAnaliseTarefa.h"
#include "lookup/catalogue/TPN_ConsultaComum.h"
#include "lookup/catalogue/TPN_ConsultaEspecifica.h"
#include "support/desk/TAnexosSuporte.h"
#include "ui_vcl/dialogs/TDialogoArquivo.h"
#include "ui_vcl/grids/TGradeLista.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "ui_vcl/toolkit/TPN_Layout.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"

#include <QScopeGuard>
#include <QShowEvent>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfCad_TarefaSimplificada> fCad_TarefaSimplificada;

namespace {

// The customer lookup and its exit check both leave out a customer whose latest negativation
// is not a release (OPERACAO 1); one without negativations can be chosen.
const QString kNegativacao = u"Coalesce((select  first 1 CadN.OPERACAO from CADASTRO_NEGATIVACAO CadN where "
                             "CAD.ID = CadN.FK_CADASTRO Order by DATA_HORA Desc),1)= 1"_s;

// What the exit check of a code field reads: the description column of pTabela for the code.
struct TDescricao {
    QString Codigo;
    QString Descricao;
    QString Tabela;
    QString Chave;
    QString Coluna;
    QString Condicao;
};

bool Aberto(const TAbsMemDataSet &pSet)
{
    return pSet.State() == dsInsert || pSet.State() == dsEdit;
}

bool TemLinha(const TAbsMemDataSet &pSet)
{
    return pSet.Active() && !pSet.IsEmpty();
}

QString CondicaoEquipe()
{
    return u"exists(select PEU.ID from PROG_EQUIPE_USUARIO PEU where PEU.FK_EQUIPE = PE.ID and "
           "PEU.FK_USUARIO = %1)"_s.arg(TDadosGerais::getInstance().UsuarioAtual().ID);
}

} // namespace

TfCad_TarefaSimplificada::TfCad_TarefaSimplificada(QWidget *pParent)
    : TPNForm(pParent)
{
    setObjectName(u"fCad_TarefaSimplificada"_s);
    SetCaption(u"Tarefa Simplificada"_s);
    SetFormStyle(TFormStyle::fsMDIChild);
    SetKeyPreview(true);
    resize(1000, 700);
    Montagem();
    // Made after the controls, so that it is freed after them: its sets are gone only once
    // nothing bound to them is left to hear them close.
    FCadastro = new TCad_TarefaSimplificada(this);
    LigarCampos();
    LigarAcoes();
    TPN_Interface::SetupInterface(this);
    fCad_TarefaSimplificada = this;
}

TfCad_TarefaSimplificada::~TfCad_TarefaSimplificada()
{
    if (fCad_TarefaSimplificada == this)
        fCad_TarefaSimplificada = nullptr;
}

// ---- building ---------------------------------------------------------------------------------

namespace {

TKit<TPNButtonEdit> Codigo(TPNButtonEdit *&pEdit, const QString &pNome)
{
    return Kit(pEdit, pNome).Com([](TPNButtonEdit &pCodigo) {
        pCodigo.setFixedWidth(80);
        SomenteDigitos(pCodigo);
    });
}

// A code field beside the name its check reads.
TItem CodigoENome(
    TPNButtonEdit *&pEdit, const QString &pNomeEdit, TPNLabel *&pRotulo, const QString &pNomeRotulo)
{
    return Linha { Codigo(pEdit, pNomeEdit), Kit(pRotulo, pNomeRotulo).Fator(1) };
}

} // namespace

void TfCad_TarefaSimplificada::Montagem()
{
    Montar(this,
        Coluna {
            Linha {
                Kit(Btn_Novo, u"Btn_Novo"_s).Texto(u"Novo [F2]"_s),
                Kit(Btn_Gravar, u"Btn_Gravar"_s).Texto(u"Gravar [F10]"_s),
                Kit(Btn_Cancelar, u"Btn_Cancelar"_s).Texto(u"Cancelar [F9]"_s),
                Estica(),
            },
            Kit(PgCtrl_Principal, u"PgCtrl_Principal"_s)
                .Paginas({
                    Pagina(TbSht_Principal, u"TbSht_Principal"_s, u"Principal"_s,
                        Coluna {
                            GrupoTarefa(),
                            Kit(PgCtrl_Itens, u"PgCtrl_Itens"_s)
                                .Paginas({
                                    Pagina(TbSht_Solicitacao, u"TbSht_Solicitacao"_s, u"Solicitacao"_s,
                                        Coluna { Kit(DBMm_Solicitacao, u"DBMm_Solicitacao"_s).Fator(1) }),
                                    PaginaAnexos(),
                                    PaginaReferenciada(),
                                })
                                .Fator(1),
                        }),
                })
                .Fator(1),
        });
}

TItem TfCad_TarefaSimplificada::GrupoTarefa()
{
    return Kit(GrpBox_Tarefa, u"GrpBox_Tarefa"_s)
        .Titulo(u"Tarefa: "_s)
        .Conteudo(Grade {
            { u"Usuario"_s,
                Linha { Kit(DBLbl_CodUsuario, u"DBLbl_CodUsuario"_s),
                    Kit(DBLbl_Usuario, u"DBLbl_Usuario"_s).Fator(1) },
                u"Data Inicio"_s, Kit(DBLbl_DataInicio, u"DBLbl_DataInicio"_s) },
            { u"Cliente"_s,
                CodigoENome(DBBtnEd_Cliente, u"DBBtnEd_Cliente"_s, DBLbl_Cliente, u"DBLbl_Cliente"_s),
                u"Status"_s, Kit(DBLbl_Status, u"DBLbl_Status"_s) },
            { u"Versão"_s, CodigoENome(DBBtnEd_Versao, u"DBBtnEd_Versao"_s, DBLbl_Versao, u"DBLbl_Versao"_s),
                u"Tipo"_s, Kit(DBCmb_Tipo, u"DBCmb_Tipo"_s).Itens(TTarefaTipo::Textos()) },
            { u"Projeto"_s,
                CodigoENome(DBBtnEd_Projeto, u"DBBtnEd_Projeto"_s, DBLbl_Projeto, u"DBLbl_Projeto"_s),
                u"Dt Entrega"_s, Kit(DBEd_DataEntrega, u"DBEd_DataEntrega"_s) },
            { u"Sistema"_s,
                CodigoENome(DBBtnEd_Sistema, u"DBBtnEd_Sistema"_s, DBLbl_Sistema, u"DBLbl_Sistema"_s),
                u"Dificuldade estimada"_s,
                Kit(DBCmb_DificuldadeEstimada, u"DBCmb_DificuldadeEstimada"_s)
                    .Itens(TTelaAnaliseTarefa::Dificuldades()) },
            { u"Equipe"_s, CodigoENome(DBBtnEd_Equipe, u"DBBtnEd_Equipe"_s, DBLbl_Equipe, u"DBLbl_Equipe"_s),
                u"Reunião de Versão"_s,
                Kit(DBCmb_ReuniaoVersao, u"DBCmb_ReuniaoVersao"_s)
                    .Itens(TTarefaCampos::TextosReuniaoVersao()) },
            { u"Desenvolvedor"_s, Kit(DBCmb_Desenvolvedor, u"DBCmb_Desenvolvedor"_s), Vazio(), Vazio() },
            { u"Assunto"_s, Kit(DBEd_Assunto, u"DBEd_Assunto"_s).Com(MaiusculasAoDigitar).Ocupar(1, 3) },
        });
}

TItem TfCad_TarefaSimplificada::PaginaAnexos()
{
    return Pagina(TbSht_Anexos, u"TbSht_Anexos"_s, u"Anexos"_s,
        Coluna {
            TAnexosSuporte::Botoes(
                Btn_AnexoAbrir, Btn_AnexoDownload, Btn_AnexoExcluir, Btn_Anexar, Btn_ColarAnexo),
            Kit(DBGrd_Anexos, u"DBGrd_Anexos"_s).Com(TGradeLista::SoLeitura).Fator(1),
        });
}

TItem TfCad_TarefaSimplificada::PaginaReferenciada()
{
    const auto botao = [](TPNButton *&pBotao, const QString &pNome, const QString &pTexto) {
        return Kit(pBotao, pNome).Texto(pTexto);
    };
    return Pagina(TbSht_TarefaReferenciada, u"TbSht_TarefaReferenciada"_s, u"Tarefa Referenciada"_s,
        Coluna {
            Linha { u"ID Tarefa Referenciada"_s,
                CodigoENome(DBEd_TarefaReferenciada, u"DBEd_TarefaReferenciada"_s, DBLbl_TarefaReferenciada,
                    u"DBLbl_TarefaReferenciada"_s)
                    .Fator(1) },
            Linha {
                u"Tipo"_s,
                Kit(DBCmb_TipoTarefaRef, u"DBCmb_TipoTarefaRef"_s)
                    .Itens(TCad_TarefaSimplificada::TextosTipoReferencia()),
                u"Descrição"_s,
                Kit(DBEd_DescTarefaRef, u"DBEd_DescTarefaRef"_s).Com(MaiusculasAoDigitar).Fator(1),
            },
            Linha {
                botao(Btn_TarefaReferenciadaIncluir, u"Btn_TarefaReferenciadaIncluir"_s, u"Incluir"_s),
                botao(Btn_TarefaReferenciadaEditar, u"Btn_TarefaReferenciadaEditar"_s, u"Alterar"_s),
                botao(Btn_TarefaReferenciadaExcluir, u"Btn_TarefaReferenciadaExcluir"_s, u"Excluir"_s),
                botao(Btn_TarefaReferenciadaGravar, u"Btn_TarefaReferenciadaGravar"_s, u"Gravar"_s),
                botao(Btn_TarefaReferenciadaCancelar, u"Btn_TarefaReferenciadaCancelar"_s, u"Cancelar"_s),
                Estica(),
            },
            Kit(DBgrd_TarefaReferenciada, u"DBgrd_TarefaReferenciada"_s).Com(TGradeLista::SoLeitura).Fator(1),
        });
}

void TfCad_TarefaSimplificada::LigarCampos()
{
    TTelaAnaliseTarefa::Ligar(FCadastro->FDtSrc,
        {
            { DBLbl_CodUsuario, "TR_FK_USUARIO" },
            { DBLbl_Usuario, "TR_LKP_USUARIO" },
            { DBBtnEd_Cliente, "TR_FK_CLIENTE" },
            { DBLbl_Cliente, "TR_LKP_CADASTRO" },
            { DBBtnEd_Versao, "TR_FK_VERSAO" },
            { DBLbl_Versao, "TR_LKP_VERSAO" },
            { DBBtnEd_Projeto, "TR_FK_PROJETO" },
            { DBLbl_Projeto, "TR_LKP_PROJETO" },
            { DBBtnEd_Sistema, "TR_FK_SISTEMA" },
            { DBLbl_Sistema, "TR_LKP_SISTEMA" },
            { DBBtnEd_Equipe, "TR_FK_EQUIPE" },
            { DBLbl_Equipe, "TR_LKP_EQUIPE" },
            // The list holds each developer's id as its item data: the choice is stored by id.
            { DBCmb_Desenvolvedor, "TQ_FK_DESENVOLVEDOR" },
            { DBEd_Assunto, "TR_ASSUNTO" },
            { DBLbl_DataInicio, "TR_DATA_INICIO" },
            { DBLbl_Status, "TR_STATUS" },
            { DBCmb_Tipo, "TR_TIPO" },
            { DBEd_DataEntrega, "TR_DATA_ENTREGA" },
            { DBCmb_DificuldadeEstimada, "DIFICULDADE_ESTIMADA" },
            { DBCmb_ReuniaoVersao, "REUNIAO_VERSAO" },
            { DBMm_Solicitacao, "TI_DESCRICAO_SOLICITACAO" },
        });
    TGradeLista::LigarColunas(DBGrd_Anexos, FCadastro->FDtSrcAnexos,
        { { u"TA_DESCRICAO"_s, u"Anexo"_s, 400 }, { u"TA_MOMENTO_ORIGEM"_s, u"Origem"_s, 150 } });
    TTelaAnaliseTarefa::Ligar(FCadastro->FDtSrcTarefaReferenciada,
        {
            { DBEd_TarefaReferenciada, "FK_TAREFA_REFERENCIADA" },
            { DBLbl_TarefaReferenciada, "LKP_TAREFA_REFERENCIADA" },
            { DBCmb_TipoTarefaRef, "TIPO" },
            { DBEd_DescTarefaRef, "DESCRICAO" },
        });
    TGradeLista::LigarColunas(DBgrd_TarefaReferenciada, FCadastro->FDtSrcTarefaReferenciada,
        { { u"FK_TAREFA_REFERENCIADA"_s, u"ID Tarefa Referenciada"_s, 150 },
            { u"LKP_TAREFA_REFERENCIADA"_s, u"Assunto Tarefa Referenciada"_s, 350 },
            { u"DESCRICAO"_s, u"Descrição"_s, 300 }, { u"TIPO"_s, u"Tipo"_s, 120 } });
}

void TfCad_TarefaSimplificada::LigarAcoes()
{
    const std::pair<TPNButton *, void (TfCad_TarefaSimplificada::*)()> acoes[] = {
        { Btn_Novo, &TfCad_TarefaSimplificada::Btn_NovoClick },
        { Btn_Gravar, &TfCad_TarefaSimplificada::Btn_GravarClick },
        { Btn_Cancelar, &TfCad_TarefaSimplificada::Btn_CancelarClick },
        { Btn_Anexar, &TfCad_TarefaSimplificada::Btn_AnexarClick },
        { Btn_ColarAnexo, &TfCad_TarefaSimplificada::Btn_ColarAnexoClick },
        { Btn_AnexoAbrir, &TfCad_TarefaSimplificada::Btn_AnexoAbrirClick },
        { Btn_AnexoDownload, &TfCad_TarefaSimplificada::Btn_AnexoDownloadClick },
        { Btn_AnexoExcluir, &TfCad_TarefaSimplificada::Btn_AnexoExcluirClick },
        { Btn_TarefaReferenciadaIncluir, &TfCad_TarefaSimplificada::Btn_TarefaReferenciadaIncluirClick },
        { Btn_TarefaReferenciadaEditar, &TfCad_TarefaSimplificada::Btn_TarefaReferenciadaEditarClick },
        { Btn_TarefaReferenciadaExcluir, &TfCad_TarefaSimplificada::Btn_TarefaReferenciadaExcluirClick },
        { Btn_TarefaReferenciadaGravar, &TfCad_TarefaSimplificada::Btn_TarefaReferenciadaGravarClick },
        { Btn_TarefaReferenciadaCancelar, &TfCad_TarefaSimplificada::Btn_TarefaReferenciadaCancelarClick },
    };
    for (const auto &[botao, acao] : acoes)
        TPN_Botao::LigarClique(botao, this, [this, acao] { (this->*acao)(); });
    for (TPNButtonEdit *campo : { DBBtnEd_Cliente, DBBtnEd_Versao, DBBtnEd_Projeto, DBBtnEd_Sistema,
             DBBtnEd_Equipe, DBEd_TarefaReferenciada }) {
        campo->OnButtonClick
            = [this, campo](QObject *) { ExecutarProtegido(this, [&] { ShowPesquisa(campo); }); };
        campo->OnExit = [this, campo](QObject *) { ExitShowPesquisaDB(campo); };
    }
    // The name goes with the id the list's own link writes.
    connect(DBCmb_Desenvolvedor, &QComboBox::activated, this, [this](int pIndice) {
        TAbsMemDataSet &entrada = *FCadastro->FDtSet;
        if (Aberto(entrada))
            entrada.FieldByName(u"TQ_LKP_DESENVOLVEDOR"_s)
                .SetAsString(DBCmb_Desenvolvedor->itemText(pIndice));
    });
    connect(DBGrd_Anexos, &QAbstractItemView::doubleClicked, this,
        [this] { ExecutarProtegido(this, [this] { Btn_AnexoAbrirClick(); }); });
    connect(DBgrd_TarefaReferenciada, &QAbstractItemView::doubleClicked, this,
        [this] { ExecutarProtegido(this, [this] { DBgrd_TarefaReferenciadaDblClick(); }); });
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        ExecutarProtegido(this, [&] { FormKeyDown(Sender, Key, Shift); });
    };
    // A task being typed is saved or cancelled, never lost by closing the window.
    OnCloseQuery = [this](QObject *, bool &CanClose) { CanClose = !Aberto(*FCadastro->FDtSet); };
}

void TfCad_TarefaSimplificada::showEvent(QShowEvent *pEvento)
{
    TPNForm::showEvent(pEvento);
    if (FMostrado || pEvento->spontaneous())
        return;
    FMostrado = true;
    PgCtrl_Principal->setCurrentWidget(TbSht_Principal);
    PgCtrl_Itens->setCurrentWidget(TbSht_Solicitacao);
    HabilitaForm(false);
}

void TfCad_TarefaSimplificada::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == TPNTeclado::VK_F5) {
        if (auto *campo = qobject_cast<TPNButtonEdit *>(focusWidget()); campo && campo->OnButtonClick) {
            Key = 0;
            ShowPesquisa(campo);
            return;
        }
    }
    if (Key == 'V' && Shift == Qt::ControlModifier && Btn_ColarAnexo->isEnabled()
        && PgCtrl_Itens->currentWidget() == TbSht_Anexos) {
        Key = 0;
        Btn_ColarAnexo->click();
        return;
    }
    TPN_Interface::KeyDown(Sender, Key, Shift, Btn_Novo, nullptr, nullptr, Btn_Gravar, Btn_Cancelar);
}

// ---- states -----------------------------------------------------------------------------------

void TfCad_TarefaSimplificada::HabilitaForm(bool pEditando)
{
    FEditando = pEditando;
    TPN_Interface::HabilitaCampos(GrpBox_Tarefa, pEditando);
    for (QWidget *campo : std::initializer_list<QWidget *> {
             DBBtnEd_Cliente, DBEd_Assunto, DBBtnEd_Versao, DBBtnEd_Sistema, DBCmb_Tipo })
        campo->setEnabled(pEditando);
    Btn_Novo->setEnabled(!pEditando);
    Btn_Gravar->setEnabled(pEditando);
    Btn_Cancelar->setEnabled(pEditando);
    for (TPNButton *botao : { Btn_Anexar, Btn_AnexoExcluir, Btn_ColarAnexo })
        botao->setEnabled(pEditando);
    Btn_AnexoAbrir->setEnabled(true);
    Btn_AnexoDownload->setEnabled(true);
    HabilitaReferenciada(false);
    for (TPNButton *botao :
        { Btn_TarefaReferenciadaIncluir, Btn_TarefaReferenciadaEditar, Btn_TarefaReferenciadaExcluir })
        botao->setEnabled(pEditando);
    DBMm_Solicitacao->setReadOnly(!pEditando);
}

void TfCad_TarefaSimplificada::HabilitaReferenciada(bool pAberta)
{
    FEditandoReferenciada = pAberta;
    for (TPNButton *botao :
        { Btn_TarefaReferenciadaIncluir, Btn_TarefaReferenciadaEditar, Btn_TarefaReferenciadaExcluir })
        botao->setEnabled(!pAberta);
    for (QWidget *campo :
        std::initializer_list<QWidget *> { Btn_TarefaReferenciadaGravar, Btn_TarefaReferenciadaCancelar,
            DBEd_TarefaReferenciada, DBCmb_TipoTarefaRef, DBEd_DescTarefaRef })
        campo->setEnabled(pAberta);
}

void TfCad_TarefaSimplificada::AtualizaCaption()
{
    PgCtrl_Itens->setTabText(PgCtrl_Itens->indexOf(TbSht_Anexos),
        u"Anexos("_s + QString::number(FCadastro->FDtSetAnexos->RecordCount()) + u')');
}

void TfCad_TarefaSimplificada::EsvaziarConjuntos()
{
    FCadastro->CancelarAnexo();
    FCadastro->CancelarTarefaReferenciada();
    for (TAbsMemDataSet *conjunto :
        { FCadastro->FDtSet, FCadastro->FDtSetAnexos, FCadastro->FDtSetTarefaReferenciada })
        conjunto->EmptyDataSet();
    DBCmb_Desenvolvedor->clear();
    PgCtrl_Itens->setTabText(PgCtrl_Itens->indexOf(TbSht_Anexos), u"Anexos"_s);
}

// ---- the entry --------------------------------------------------------------------------------

void TfCad_TarefaSimplificada::Btn_NovoClick()
{
    FCadastro->Incluir();
    HabilitaForm(true);
    TPN_Interface::SetFocus(DBBtnEd_Cliente);
    AtualizaCaption();
}

void TfCad_TarefaSimplificada::Btn_GravarClick()
{
    if (DBBtnEd_Equipe->text().trimmed().isEmpty())
        throw TExceptionValidacao(u"Selecione uma equipe!"_s);
    if (DBCmb_Desenvolvedor->currentIndex() < 0)
        throw TExceptionValidacao(u"Selecione um desenvolvedor!"_s);
    if (FEditandoReferenciada)
        throw TExceptionValidacao(u"Por favor grave ou cancele a tarefa referenciada primeiro !"_s);
    TAbsMemDataSet &entrada = *FCadastro->FDtSet;
    entrada.FieldByName(u"TR_IMPACTO"_s).SetAsInteger(1);
    entrada.FieldByName(u"TR_INCIDENCIA"_s).SetAsInteger(1);
    try {
        FCadastro->Gravar();
    } catch (const TExceptionRegistroAlterado &) {
        // The earlier save, cut off at its commit, stored this task: the entry ends as after a
        // save, so that the message is all that is left and another F10 has nothing to write.
        HabilitaForm(false);
        EsvaziarConjuntos();
        throw;
    }
    HabilitaForm(false);
    EsvaziarConjuntos();
}

void TfCad_TarefaSimplificada::Btn_CancelarClick()
{
    if (!TPN_Mensagem::Confirmacao(TConfirmacaoMsg::CnfrmcMsgCancelar, u"deste registro"_s))
        return;
    TPN_Interface::SetFocus(Btn_Cancelar);
    FCadastro->Cancelar();
    HabilitaForm(false);
    EsvaziarConjuntos();
}

// ---- lookups ----------------------------------------------------------------------------------

void TfCad_TarefaSimplificada::ShowPesquisa(TPNButtonEdit *pCampo)
{
    if (!pCampo->isEnabled())
        return;
    int escolhido = 0;
    if (pCampo == DBBtnEd_Cliente)
        escolhido = TPN_ConsultaComum::Cadastro(u"Consulta de Clientes"_s,
            u"CHK_CLIENTE = 'S' AND "_s + kNegativacao, true, false, true, nullptr, false, false);
    else if (pCampo == DBBtnEd_Versao)
        escolhido = TPN_ConsultaEspecifica::Versao(QString(), QString());
    else if (pCampo == DBBtnEd_Projeto)
        escolhido = TPN_ConsultaEspecifica::Projeto(u"STATUS = 0"_s, QString());
    else if (pCampo == DBBtnEd_Sistema)
        escolhido = TPN_ConsultaEspecifica::Sistema(QString(), QString());
    else if (pCampo == DBBtnEd_Equipe)
        escolhido = TPN_ConsultaEspecifica::Equipe(TDadosGerais::getInstance().UsuarioAtual().ID, QString());
    else if (pCampo == DBEd_TarefaReferenciada)
        escolhido = TfCns_TarefaRef::Selecionar(this);
    if (escolhido == 0)
        return;
    // Moving the focus on runs the exit check; a press of the button with the focus elsewhere
    // runs it here.
    const bool comFoco = pCampo->hasFocus();
    TTelaToken::EscreverEscolha(this, pCampo, escolhido);
    if (!comFoco)
        ExitShowPesquisaDB(pCampo);
}

void TfCad_TarefaSimplificada::ExitShowPesquisaDB(TPNButtonEdit *pCampo)
{
    if (pCampo == DBBtnEd_Equipe) {
        ExitEquipe();
        return;
    }
    const bool referencia = pCampo == DBEd_TarefaReferenciada;
    TAbsMemDataSet &conjunto = referencia ? *FCadastro->FDtSetTarefaReferenciada : *FCadastro->FDtSet;
    if (!Aberto(conjunto))
        return;
    TDescricao descricao;
    if (pCampo == DBBtnEd_Cliente)
        descricao = { u"TR_FK_CLIENTE"_s, u"TR_LKP_CADASTRO"_s, u"CADASTRO CAD"_s, u"CAD.ID"_s,
            u"CAD.RAZAO_SOCIAL"_s, u"CAD.STATUS = 1 and CAD.CHK_CLIENTE = 'S' and "_s + kNegativacao };
    else if (pCampo == DBBtnEd_Versao)
        descricao
            = { u"TR_FK_VERSAO"_s, u"TR_LKP_VERSAO"_s, u"VERSAO"_s, u"ID"_s, u"DESCRICAO"_s, QString() };
    else if (pCampo == DBBtnEd_Projeto)
        descricao = { u"TR_FK_PROJETO"_s, u"TR_LKP_PROJETO"_s, u"PROJETO"_s, u"ID"_s, u"DESCRICAO"_s,
            u"STATUS = 0"_s };
    else if (pCampo == DBBtnEd_Sistema)
        descricao
            = { u"TR_FK_SISTEMA"_s, u"TR_LKP_SISTEMA"_s, u"SISTEMA"_s, u"ID"_s, u"DESCRICAO"_s, QString() };
    else
        descricao = { u"FK_TAREFA_REFERENCIADA"_s, u"LKP_TAREFA_REFERENCIADA"_s, u"TAREFA"_s, u"ID"_s,
            u"ASSUNTO"_s, QString() };
    TField &codigo = conjunto.FieldByName(descricao.Codigo);
    TField &texto = conjunto.FieldByName(descricao.Descricao);
    texto.Clear();
    const Variant achado = TBaseDadosPadrao::BD()->GetLookup(codigo.AsVariant(), descricao.Chave,
        descricao.Tabela, descricao.Coluna, descricao.Condicao, nullptr, false);
    if (!achado.IsNullOrEmpty())
        texto.SetAsString(achado.AsString());
    else if (!referencia)
        codigo.Clear();
}

void TfCad_TarefaSimplificada::ExitEquipe()
{
    TAbsMemDataSet &entrada = *FCadastro->FDtSet;
    if (!Aberto(entrada))
        return;
    LimparDesenvolvedor();
    TField &codigo = entrada.FieldByName(u"TR_FK_EQUIPE"_s);
    TField &texto = entrada.FieldByName(u"TR_LKP_EQUIPE"_s);
    texto.Clear();
    const Variant achado = TBaseDadosPadrao::BD()->GetLookup(codigo.AsVariant(), u"PE.ID"_s,
        u"PROG_EQUIPE PE"_s, u"PE.DESCRICAO"_s, CondicaoEquipe(), nullptr, false);
    if (achado.IsNullOrEmpty()) {
        codigo.Clear();
        return;
    }
    texto.SetAsString(achado.AsString());
    PreencherDesenvolvedores(codigo.AsInteger());
}

void TfCad_TarefaSimplificada::LimparDesenvolvedor()
{
    DBCmb_Desenvolvedor->clear();
    TAbsMemDataSet &entrada = *FCadastro->FDtSet;
    entrada.FieldByName(u"TQ_FK_DESENVOLVEDOR"_s).Clear();
    entrada.FieldByName(u"TQ_LKP_DESENVOLVEDOR"_s).Clear();
}

void TfCad_TarefaSimplificada::PreencherDesenvolvedores(int pEquipe)
{
    DBCmb_Desenvolvedor->clear();
    for (const TOtr_AnaliseTarefa::TDesenvolvedor &dev : TOtr_AnaliseTarefa::Desenvolvedores(pEquipe))
        if (!dev.Nome.trimmed().isEmpty())
            DBCmb_Desenvolvedor->addItem(dev.Nome, dev.ID);
    DBCmb_Desenvolvedor->setCurrentIndex(-1);
}

// ---- attachments ------------------------------------------------------------------------------

void TfCad_TarefaSimplificada::AnexarArquivo(const QString &pArquivo)
{
    TPN_Anexo::VerificaTamanhoMaximo(pArquivo);
    FCadastro->IncluirAnexo();
    try {
        FCadastro->FDtSetAnexos->FieldByName(u"TA_MOMENTO_ORIGEM"_s).SetAsInteger(0);
        FCadastro->NewFile(pArquivo);
        FCadastro->GravarAnexo();
    } catch (...) {
        // A refused file leaves no half-made row behind.
        FCadastro->CancelarAnexo();
        throw;
    }
}

void TfCad_TarefaSimplificada::DepoisDoAnexo(TPNButton *pBotao)
{
    for (TPNButton *botao :
        { Btn_AnexoAbrir, Btn_AnexoDownload, Btn_AnexoExcluir, Btn_Anexar, Btn_ColarAnexo })
        botao->setEnabled(true);
    if (pBotao)
        TPN_Interface::SetFocus(pBotao);
    AtualizaCaption();
}

// A failing file stops the selection there; the ones before it stay attached.
void TfCad_TarefaSimplificada::Btn_AnexarClick()
{
    const QStringList arquivos = TDialogoArquivo::AbrirVarios(QString(), u"Anexos|*.*"_s, this);
    const auto depois = qScopeGuard([this] { DepoisDoAnexo(Btn_Anexar); });
    for (const QString &arquivo : arquivos)
        AnexarArquivo(arquivo);
}

void TfCad_TarefaSimplificada::Btn_ColarAnexoClick()
{
    const auto depois = qScopeGuard([this] { DepoisDoAnexo(Btn_ColarAnexo); });
    TAnexosSuporte::ColarImagem([this](const QString &pArquivo) { AnexarArquivo(pArquivo); });
}

void TfCad_TarefaSimplificada::Btn_AnexoAbrirClick()
{
    const TAbsMemDataSet &anexos = *FCadastro->FDtSetAnexos;
    if (!TemLinha(anexos) || anexos.FieldByName(u"TA_ANEXO"_s).IsNull())
        throw TExceptionValidacao(u"Não há anexo!"_s);
    TPN_Anexo::AbrirAnexo(
        anexos.FieldByName(u"TA_ANEXO"_s).AsBytes(), anexos.FieldByName(u"TA_DESCRICAO"_s).AsString(), this);
}

void TfCad_TarefaSimplificada::Btn_AnexoDownloadClick()
{
    const TAbsMemDataSet &anexos = *FCadastro->FDtSetAnexos;
    if (!TemLinha(anexos))
        throw TExceptionValidacao(u"Não há anexos!"_s);
    TOtr_Functions::SalvarAnexo(anexos, u"TA_ANEXO"_s, anexos.FieldByName(u"TA_ANEXO_TIPO"_s).AsString(),
        anexos.FieldByName(u"TA_DESCRICAO"_s).AsString());
}

void TfCad_TarefaSimplificada::Btn_AnexoExcluirClick()
{
    const auto depois = qScopeGuard([this] { DepoisDoAnexo(nullptr); });
    if (TemLinha(*FCadastro->FDtSetAnexos)
        && TPN_Mensagem::Confirmacao(TConfirmacaoMsg::CnfrmcMsgExcluir, u"o Anexo"_s))
        FCadastro->ExcluirAnexo();
}

// ---- referenced tasks -------------------------------------------------------------------------

void TfCad_TarefaSimplificada::Btn_TarefaReferenciadaIncluirClick()
{
    FCadastro->IncluirTarefaReferenciada();
    HabilitaReferenciada(true);
    PgCtrl_Itens->setCurrentWidget(TbSht_TarefaReferenciada);
    TPN_Interface::SetFocus(DBEd_TarefaReferenciada);
}

void TfCad_TarefaSimplificada::Btn_TarefaReferenciadaEditarClick()
{
    if (!TemLinha(*FCadastro->FDtSetTarefaReferenciada))
        return;
    FCadastro->EditarTarefaReferenciada();
    HabilitaReferenciada(true);
}

void TfCad_TarefaSimplificada::Btn_TarefaReferenciadaExcluirClick()
{
    if (TemLinha(*FCadastro->FDtSetTarefaReferenciada)
        && TPN_Mensagem::Confirmacao(u"Deseja realmente excluir o registro selecionado?"_s, true))
        FCadastro->ExcluirTarefaReferenciada();
}

void TfCad_TarefaSimplificada::Btn_TarefaReferenciadaGravarClick()
{
    FCadastro->GravarTarefaReferenciada();
    HabilitaReferenciada(false);
    TPN_Interface::SetFocus(Btn_TarefaReferenciadaIncluir);
}

void TfCad_TarefaSimplificada::Btn_TarefaReferenciadaCancelarClick()
{
    FCadastro->CancelarTarefaReferenciada();
    HabilitaReferenciada(false);
}

void TfCad_TarefaSimplificada::DBgrd_TarefaReferenciadaDblClick()
{
    const TAbsMemDataSet &referencias = *FCadastro->FDtSetTarefaReferenciada;
    if (!TemLinha(referencias) || referencias.FieldByName(u"FK_TAREFA_REFERENCIADA"_s).IsNull())
        return;
    TfCns_TarefaDetalhe::Abrir(this, referencias.FieldByName(u"FK_TAREFA_REFERENCIADA"_s).AsInteger());
}
