#include "reports/TfCad_RelatorioDinamico.h"

#include "access/TPN_Mensagem.h"
#include "core/TExceptions.h"
#include "core/TPN_Geral.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TDataSet.h"
#include "data/dataset/TField.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "lookup/catalogue/TPN_ConsultaComum.h"
#include "lookup/catalogue/TPN_ConsultaEspecifica.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"
#include "reports/TCad_RelatorioDinamico.h"
#include "reports/TOtr_LayoutDinamicoPath.h"
#include "reports/TfCns_LogLayoutDinamico.h"
#include "shell/IMainForm.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QTableWidget>
#include <QTreeWidget>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfCad_RelatorioDinamico> fCad_RelatorioDinamico;

namespace {

using T = TRelDinamicoTipoDado;
// The capitals a module's description box shows at the least.
constexpr int kLetrasDoModulo = 26;

const QString kNovoItemMenu = u"Clique e digite o nome do Menu"_s;
// The report layouts' kind in the layout store.
constexpr int kModeloRelatorioDinamico = 17;
constexpr int kVersaoDataPeriodoComposta = 8201;
constexpr int kVersaoDataMesAno = 8301;

bool Entre(int pTipo, std::initializer_list<T> pTipos)
{
    for (T tipo : pTipos)
        if (pTipo == int(tipo))
            return true;
    return false;
}

bool ComEnumerado(int pTipo)
{
    return Entre(pTipo,
        { T::RelDinTpDt_Enumerado, T::RelDinTpDt_DataPeriodoComposto, T::RelDinTpDt_EnumeradoSemTodos });
}

QStringList TextosTipoLookupOrdenados()
{
    QStringList textos = TextosTipoLookup();
    textos.sort(Qt::CaseInsensitive);
    return textos;
}

TItem Codigo(TPNButtonEdit *&pCodigo, const QString &pNome, TPNLabel *&pRotulo, const QString &pNomeRotulo)
{
    return Linha { Kit(pCodigo, pNome), Kit(pRotulo, pNomeRotulo).Fator(1) };
}

bool TextoComMacro(const QString &pTexto, const QStringList &pMacros)
{
    for (const QString &macro : pMacros)
        if (pTexto.contains(macro, Qt::CaseInsensitive))
            return true;
    return false;
}

// The options grid as a key/value list: Insert, or Down on the last row once its key is
// typed, adds a row; Ctrl+Delete removes the current one.
class TTeclasOpcoes : public QObject {
public:
    explicit TTeclasOpcoes(QTableWidget *pGrade)
        : QObject(pGrade)
        , FGrade(pGrade)
    {
    }

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override
    {
        if (pEvento->type() != QEvent::KeyPress)
            return QObject::eventFilter(pObjeto, pEvento);
        const auto *tecla = static_cast<QKeyEvent *>(pEvento);
        const int linha = FGrade->currentRow();
        if (tecla->key() == Qt::Key_Insert
            || (tecla->key() == Qt::Key_Down && linha == FGrade->rowCount() - 1 && ChaveDigitada(linha))) {
            FGrade->insertRow(FGrade->rowCount());
            FGrade->setCurrentCell(FGrade->rowCount() - 1, 0);
            return true;
        }
        if (tecla->key() == Qt::Key_Delete && tecla->modifiers().testFlag(Qt::ControlModifier)
            && linha >= 0) {
            FGrade->removeRow(linha);
            if (FGrade->rowCount() == 0)
                FGrade->insertRow(0);
            return true;
        }
        return QObject::eventFilter(pObjeto, pEvento);
    }

private:
    bool ChaveDigitada(int pLinha) const
    {
        const QTableWidgetItem *chave = FGrade->item(pLinha, 0);
        return chave && !chave->text().trimmed().isEmpty();
    }

    QTableWidget *FGrade;
};

QString TextoDaCelula(const QTableWidget &pGrade, int pLinha, int pColuna)
{
    const QTableWidgetItem *celula = pGrade.item(pLinha, pColuna);
    return celula ? celula->text() : QString();
}

} // namespace

TfCad_RelatorioDinamico::TfCad_RelatorioDinamico(QWidget *pParent)
    : TfCadastroPadrao(pParent)
{
    setObjectName(u"fCad_RelatorioDinamico"_s);
    SetCaption(u"Cadastro de Relatório Dinâmico"_s);
    FConsulta = TBasePesquisa::Create<TCns_RelatorioDinamico>(this);
    FRelatorio = TBaseSistema::Create<TCad_RelatorioDinamico>(this);
    FFiltro = FRelatorio->Filtros();
    CriarCadastro({
        .Registro = FRelatorio,
        .Consulta = TConsultaCadastro::De(FConsulta),
        .Colunas
        = { { u"ID"_s, u"Código"_s }, { u"DESCRICAO"_s, u"Descrição"_s }, { u"CLIENTE"_s, u"Cliente"_s } },
        .Filtros = Filtros(),
        .Principal = Principal(),
        .FocoConsulta = Ed_Codigo,
        .FocoEdicao = DBEd_Descricao,
        .NomeCancelar = u"do Relatório"_s,
        .PerguntaExcluir = u"Deseja realmente excluir o registro selecionado?"_s,
        .AvisoExclusao = u"Não foi possivel excluir o Registro"_s,
        .AvisoEditarSemRegistro = u"Não há registros para editar!"_s,
    });
    NomearComoATela();
    LigarCampos();
    LigarAcoes();
    HabilitarFiltro(false);
    fCad_RelatorioDinamico = this;
}

// The records are children, so they close their datasets after this screen's own members are
// gone: the options grid must not follow those last notices.
TfCad_RelatorioDinamico::~TfCad_RelatorioDinamico()
{
    disconnect(FFiltro->DtSet(), nullptr, this, nullptr);
}

// ---- building ---------------------------------------------------------------------------------

TItem TfCad_RelatorioDinamico::Filtros()
{
    return Grade {
        { u"Código"_s, u"Cliente"_s, u"Descrição"_s, Vazio().Ocupar(1, 2) },
        {
            Kit(Ed_Codigo, u"Ed_Codigo"_s).Com(TfCadastroPadrao::SoDigitos),
            Codigo(BtnEd_Cliente, u"BtnEd_Cliente"_s, Lbl_Cliente, u"Lbl_Cliente"_s).Fator(1),
            Kit(Ed_Descricao, u"Ed_Descricao"_s).Com(MaiusculasAoDigitar).Fator(1),
            BotaoPesquisar(),
            BotaoLimparPesquisa(),
        },
    };
}

TItem TfCad_RelatorioDinamico::PainelMenu()
{
    TreView_Menu = new QTreeWidget;
    ComoFilho(*TreView_Menu);
    TreView_Menu->setObjectName(u"TreView_Menu"_s);
    TreView_Menu->setHeaderHidden(true);
    TreView_Menu->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    return Coluna { u"Menu"_s, TItem(TreView_Menu).Fator(1) };
}

TItem TfCad_RelatorioDinamico::Principal()
{
    const QStringList simNao { u"Sim"_s, u"Não"_s };
    return Coluna {
        Linha {
            Formulario {
                { u"ID"_s, Kit(DBLbl_ID, u"DBLbl_ID"_s) },
                { u"Descrição"_s, Kit(DBEd_Descricao, u"DBEd_Descricao"_s).Com(MaiusculasAoDigitar) },
                { u"Cliente"_s,
                    Codigo(DBBtnEd_Cliente, u"DBBtnEd_Cliente"_s, DBLbl_Cliente, u"DBLbl_Cliente"_s) },
                { u"Relatório"_s,
                    Codigo(DBBtnEd_RelatorioItem, u"DBBtnEd_RelatorioItem"_s, DBLbl_RelatorioItem,
                        u"DBLbl_RelatorioItem"_s) },
                { u"Versão Mínima"_s,
                    Codigo(DBBtnED_VersaoMinima, u"DBBtnED_VersaoMinima"_s, DBLbl_VersaoMinima,
                        u"DBLbl_VersaoMinima"_s) },
                { u"Tarefa"_s, Codigo(DBBtnEd_Tarefa, u"DBBtnEd_Tarefa"_s, DBLbl_Tarefa, u"DBLbl_Tarefa"_s) },
                { u"Padrão"_s, Kit(DBCmbBox_Padrao, u"DBCmbBox_Padrao"_s).Itens(simNao) },
                { u"Status"_s, Kit(DBCmbBox_Status, u"DBCmbBox_Status"_s).Itens(TextosStatusRelatorio()) },
                { u"Situação"_s, Kit(DBLbl_Desenvolvimento, u"DBLbl_Desenvolvimento"_s) },
            }
                .Fator(2),
            Kit(gpb_Permissoes, u"gpb_Permissoes"_s)
                .Titulo(u"Permissões Módulo"_s)
                .Conteudo(Formulario {
                    { u"Módulo"_s, Kit(DBLbl_PermisaoModulo, u"DBLbl_PermisaoModulo"_s) },
                    { u"Descrição"_s,
                        Kit(DBEd_PermissaoDescricao, u"DBEd_PermissaoDescricao"_s).Com([](TPNEdit &pEdicao) {
                            MaiusculasAoDigitar(pEdicao);
                            // A module's description, in capitals, shows whole at its usual length.
                            pEdicao.setMinimumWidth(
                                pEdicao.fontMetrics().horizontalAdvance(QString(kLetrasDoModulo, u'A')));
                        }) },
                    { u"Tipo"_s,
                        Kit(DBCmbBox_TipoModulo, u"DBCmbBox_TipoModulo"_s).Itens(TextosTipoModulo()) },
                    { u"Grupo"_s,
                        Kit(DBCmbBox_GrupoModulo, u"DBCmbBox_GrupoModulo"_s).Itens(TextosGrupoModulo()) },
                    { u"SubGrupo"_s,
                        Kit(DBCmbBox_SubGrupoModulo, u"DBCmbBox_SubGrupoModulo"_s)
                            .Itens(TextosSubGrupoModulo()) },
                    { u"Sistema"_s,
                        Kit(DBCmbBox_SistemaModulo, u"DBCmbBox_SistemaModulo"_s)
                            .Itens(TextosSistemaModulo()) },
                })
                .Fator(2),
            PainelMenu().Fator(1),
        },
        Linha {
            Kit(Btn_GerarLayout, u"Btn_GerarLayout"_s).Texto(u"Layout"_s),
            Kit(Btn_HistoricoLayout, u"Btn_HistoricoLayout"_s).Texto(u"Histórico"_s),
            Estica(),
        },
        Kit(PgCtrl_Filtros, u"PgCtrl_Filtros"_s)
            .Paginas({ Pagina(TbSht_Filtros, u"TbSht_Filtros"_s, u"Filtros"_s, PaginaFiltros()) })
            .Fator(1),
    };
}

TItem TfCad_RelatorioDinamico::PaginaFiltros()
{
    ValueList_TipoEnumerado = new QTableWidget(0, 2);
    ComoFilho(*ValueList_TipoEnumerado);
    ValueList_TipoEnumerado->setObjectName(u"ValueList_TipoEnumerado"_s);
    ValueList_TipoEnumerado->setHorizontalHeaderLabels({ u"Descrição"_s, u"Valor"_s });
    ValueList_TipoEnumerado->horizontalHeader()->setStretchLastSection(true);
    ValueList_TipoEnumerado->verticalHeader()->hide();
    ValueList_TipoEnumerado->installEventFilter(new TTeclasOpcoes(ValueList_TipoEnumerado));
    return Linha {
        Kit(DBGrid_Filtros, u"DBGrid_Filtros"_s)
            .Com([](TPNGrid &pGrade) {
                pGrade.setEditTriggers(QAbstractItemView::NoEditTriggers);
                pGrade.setSelectionBehavior(QAbstractItemView::SelectRows);
                pGrade.setSelectionMode(QAbstractItemView::SingleSelection);
            })
            .Fator(1),
        Coluna {
            Formulario {
                { u"Descrição"_s,
                    Kit(DBEd_FiltroDescricao, u"DBEd_FiltroDescricao"_s).Com(MaiusculasAoDigitar) },
                { u"Tipo de Dado"_s,
                    Kit(DBCmbBox_FiltroTipoDado, u"DBCmbBox_FiltroTipoDado"_s).Itens(TextosTipoDado()) },
                { u"Posição"_s,
                    Kit(DBEd_FiltroPosicao, u"DBEd_FiltroPosicao"_s).Com(TfCadastroPadrao::SoDigitos) },
                { u"Tipo Lookup"_s,
                    Kit(DBCmbBox_FiltroTipoLookup, u"DBCmbBox_FiltroTipoLookup"_s)
                        .Itens(TextosTipoLookupOrdenados()) },
                { u"Filtro Manual"_s,
                    Kit(DBCmbBox_FiltroManual, u"DBCmbBox_FiltroManual"_s).Itens({ u"Sim"_s, u"Não"_s }) },
                { u"Parâmetro de Filtro"_s, Kit(DBEd_ParametroFiltro, u"DBEd_ParametroFiltro"_s) },
                { u"Parâmetro de Ativação"_s,
                    Kit(DBEd_ParametroAtivaFiltro, u"DBEd_ParametroAtivaFiltro"_s) },
                { u"Parâmetro de Filtro (2)"_s, Kit(DBEd_ParametroFiltro2, u"DBEd_ParametroFiltro2"_s) },
                { u"Valor Inicial"_s, Kit(DBEd_ValorInicial, u"DBEd_ValorInicial"_s) },
                { u"Valor Inicial (2)"_s, Kit(DBEd_ValorInicial2, u"DBEd_ValorInicial2"_s) },
                { QString(),
                    Kit(DBChkBox_Obrigatorio, u"DBChkBox_Obrigatorio"_s)
                        .Texto(u"Preenchimento Obrigatório"_s) },
                { QString(),
                    Linha {
                        Kit(DBChk_CampoAdicional, u"DBChk_CampoAdicional"_s).Texto(u"Campo Adicional"_s),
                        Kit(DBBtnEd_CampoAdicionalUUID, u"DBBtnEd_CampoAdicionalUUID"_s).Fator(1),
                    } },
            },
            Linha {
                Kit(Btn_FiltroNovo, u"Btn_FiltroNovo"_s).Texto(u"Novo"_s),
                Kit(Btn_FiltroEditar, u"Btn_FiltroEditar"_s).Texto(u"Editar"_s),
                Kit(Btn_FiltroExcluir, u"Btn_FiltroExcluir"_s).Texto(u"Excluir"_s),
                Kit(Btn_FiltroGravar, u"Btn_FiltroGravar"_s).Texto(u"Gravar"_s),
                Kit(Btn_FiltroCancelar, u"Btn_FiltroCancelar"_s).Texto(u"Cancelar"_s),
            },
        }
            .Fator(1),
        Coluna { u"Tipo Enumerado"_s, TItem(ValueList_TipoEnumerado).Fator(1) }.Fator(1),
    };
}

// The frame's shared controls under the names this screen's layouts and tests know.
void TfCad_RelatorioDinamico::NomearComoATela()
{
    PgCtrl_Cadastro->setObjectName(u"PgCtrl_RelatorioDinamico"_s);
    Grd_Grade->setObjectName(u"DBGrid_Consulta"_s);
    BtBtn_Pesquisar->setObjectName(u"Btn_Pesquisar"_s);
    BtBtn_LimparPesquisa->setObjectName(u"Btn_Limpar"_s);
}

void TfCad_RelatorioDinamico::LigarCampos()
{
    const std::pair<const char *, QObject *> relatorio[] = {
        { "ID", DBLbl_ID },
        { "DESCRICAO", DBEd_Descricao },
        { "FK_CLIENTE", DBBtnEd_Cliente },
        { "LKP_CLIENTE", DBLbl_Cliente },
        { "FK_RELATORIO_ITEM", DBBtnEd_RelatorioItem },
        { "LKP_RELATORIOITEM", DBLbl_RelatorioItem },
        { "FK_VERSAO_MINIMA", DBBtnED_VersaoMinima },
        { "LKP_VERSAO_MINIMA", DBLbl_VersaoMinima },
        { "FK_TAREFA", DBBtnEd_Tarefa },
        { "LKP_TAREFA", DBLbl_Tarefa },
        { "PADRAO", DBCmbBox_Padrao },
        { "STATUS", DBCmbBox_Status },
        { "DESENVOLVIMENTO", DBLbl_Desenvolvimento },
        { "PERMICAO_MODULO", DBLbl_PermisaoModulo },
        { "PERMICAO_DESCRICAO", DBEd_PermissaoDescricao },
        { "PERMICAO_TIPO", DBCmbBox_TipoModulo },
        { "PERMICAO_GRUPO", DBCmbBox_GrupoModulo },
        { "PERMICAO_SUBGRUPO", DBCmbBox_SubGrupoModulo },
        { "PERMICAO_SISTEMA", DBCmbBox_SistemaModulo },
    };
    for (const auto &[campo, controle] : relatorio)
        TPN_Interface::SetField(FRelatorio->DataSource(), { QString::fromLatin1(campo) }, controle);
    const std::pair<const char *, QObject *> filtro[] = {
        { "DESCRICAO", DBEd_FiltroDescricao },
        { "TIPO_DADO", DBCmbBox_FiltroTipoDado },
        { "POSICAO", DBEd_FiltroPosicao },
        { "TIPO_LOOKUP", DBCmbBox_FiltroTipoLookup },
        { "FILTRO_MANUAL", DBCmbBox_FiltroManual },
        { "FILTRO_MANUAL_PARAMETRO", DBEd_ParametroFiltro },
        { "FILTRO_MANUAL_ATIVA", DBEd_ParametroAtivaFiltro },
        { "FILTRO_MANUAL_PARAMETRO_2", DBEd_ParametroFiltro2 },
        { "VALOR_INICIAL", DBEd_ValorInicial },
        { "VALOR_INICIAL_2", DBEd_ValorInicial2 },
        { "OBRIGATORIO", DBChkBox_Obrigatorio },
        { "CHK_CAMPO_ADICIONAL", DBChk_CampoAdicional },
        { "UUID_CAMPO_ADICIONAL", DBBtnEd_CampoAdicionalUUID },
    };
    for (const auto &[campo, controle] : filtro)
        TPN_Interface::SetField(FFiltro->DataSource(), { QString::fromLatin1(campo) }, controle);
    FFiltro->Campo(u"POSICAO"_s)->SetDisplayFormat(u",0;(,0)"_s);
    TPN_Interface::SetField(FFiltro->DataSource(), { u"ID"_s, u"DESCRICAO"_s }, DBGrid_Filtros, false);
    TPNGridDataLink::De(DBGrid_Filtros)
        ->DefinirColunas({ { u"ID"_s, u"Código"_s, 60 }, { u"DESCRICAO"_s, u"Descrição"_s, 200 } });
    TPN_Interface::setLink(Lbl_Cliente, BtnEd_Cliente, TRelDinamicoTipoLkp::RelDinTpLkp_Cliente);
    BtnEd_Cliente->OnKeyPress
        = [](QObject *Sender, QChar &Key) { TPN_Interface::KeyPressNumeric(Sender, Key); };
    DBBtnEd_Cliente->OnKeyPress = BtnEd_Cliente->OnKeyPress;
}

void TfCad_RelatorioDinamico::LigarAcoes()
{
    const std::pair<TPNButton *, void (TfCad_RelatorioDinamico::*)()> botoes[] = {
        { Btn_GerarLayout, &TfCad_RelatorioDinamico::Btn_GerarLayoutClick },
        { Btn_HistoricoLayout, &TfCad_RelatorioDinamico::Btn_HistoricoLayoutClick },
        { Btn_FiltroNovo, &TfCad_RelatorioDinamico::Btn_FiltroNovoClick },
        { Btn_FiltroEditar, &TfCad_RelatorioDinamico::Btn_FiltroEditarClick },
        { Btn_FiltroExcluir, &TfCad_RelatorioDinamico::Btn_FiltroExcluirClick },
        { Btn_FiltroGravar, &TfCad_RelatorioDinamico::Btn_FiltroGravarClick },
        { Btn_FiltroCancelar, &TfCad_RelatorioDinamico::Btn_FiltroCancelarClick },
    };
    for (const auto &[botao, acao] : botoes)
        TPN_Botao::LigarClique(botao, this, [this, acao] { (this->*acao)(); });
    for (TPNButtonEdit *edit : { BtnEd_Cliente, DBBtnEd_Cliente, DBBtnEd_RelatorioItem, DBBtnED_VersaoMinima,
             DBBtnEd_Tarefa, DBBtnEd_CampoAdicionalUUID })
        edit->OnButtonClick
            = [this, edit](QObject *) { ExecutarProtegido(this, [&] { ShowPesquisa(edit); }); };
    BtnEd_Cliente->OnExit = [this](QObject *) { ExitShowPesquisa(); };
    DBEd_ValorInicial->OnExit = [this](QObject *) { ValorInicialExit(); };
    // After the data links, so that the field already holds the choice.
    for (TPNComboBox *combo : { DBCmbBox_FiltroTipoDado, DBCmbBox_FiltroTipoLookup, DBCmbBox_FiltroManual })
        connect(combo, &QComboBox::activated, this,
            [this] { ExecutarProtegido(this, [this] { AtualizarCampos(); }); });
    connect(DBChk_CampoAdicional, &QCheckBox::clicked, this,
        [this] { ExecutarProtegido(this, [this] { DBChk_CampoAdicionalExit(); }); });
    // As the bound controls follow the filter rows, so does the options grid.
    const auto seguirFiltro = [this] {
        CarregarEnumerado();
        AtualizarCampos();
    };
    connect(FFiltro->DtSet(), &TDataSet::CurrentChanged, this, seguirFiltro);
    connect(FFiltro->DtSet(), &TDataSet::Reset, this, seguirFiltro);
    LigarMenuDaArvore();
}

void TfCad_RelatorioDinamico::LigarMenuDaArvore()
{
    ppMnu_Menu = new QMenu(TreView_Menu);
    ppMnu_Menu->setObjectName(u"ppMnu_Menu"_s);
    const std::tuple<QAction *&, const char *, const char *, void (TfCad_RelatorioDinamico::*)()> itens[] = {
        { ppmnu_Add, "ppmnu_Add", "Adicionar Item Menu", &TfCad_RelatorioDinamico::ppmnu_AddClick },
        { ppMnu_Rem, "ppMnu_Rem", "Remover Item Menu", &TfCad_RelatorioDinamico::ppMnu_RemClick },
        { clearMnu, "clearMnu", "Limpar Menu", &TfCad_RelatorioDinamico::clearMnuClick },
    };
    for (const auto &[acao, nome, texto, clique] : itens) {
        acao = ppMnu_Menu->addAction(QString::fromUtf8(texto));
        acao->setObjectName(QString::fromLatin1(nome));
        connect(acao, &QAction::triggered, this,
            [this, clique = clique] { ExecutarProtegido(this, [&] { (this->*clique)(); }); });
    }
    TreView_Menu->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(TreView_Menu, &QWidget::customContextMenuRequested, this, [this](const QPoint &pPonto) {
        if (TreView_Menu->isEnabled())
            ppMnu_Menu->popup(TreView_Menu->viewport()->mapToGlobal(pPonto));
    });
}

// ---- record state -----------------------------------------------------------------------------

void TfCad_RelatorioDinamico::AoMudarModo(bool pEditando)
{
    // Kind and group of a report's module are always those of a screen report.
    DBCmbBox_TipoModulo->setEnabled(false);
    DBCmbBox_GrupoModulo->setEnabled(false);
    TreView_Menu->setEnabled(pEditando);
    Btn_GerarLayout->setEnabled(!pEditando);
    HabilitarFiltro(false);
    if (!pEditando && FOferecerLayout) {
        FOferecerLayout = false;
        if (TPN_Mensagem::Confirmacao(u"Deseja inserir um novo layout de Relatório?"_s))
            Btn_GerarLayoutClick();
    }
}

bool TfCad_RelatorioDinamico::EditandoFiltro() const
{
    return FFiltro->EmEdicao();
}

int TfCad_RelatorioDinamico::TipoDadoDoFiltro() const
{
    const TField *tipo = FFiltro->DtSet()->FindField(u"TIPO_DADO"_s);
    return !tipo || tipo->IsNull() ? -1 : tipo->AsInteger();
}

void TfCad_RelatorioDinamico::HabilitarFiltro(bool pEditando)
{
    const bool relatorio = EmEdicao();
    for (TPNButton *botao : { Btn_FiltroNovo, Btn_FiltroEditar, Btn_FiltroExcluir })
        botao->setEnabled(relatorio && !pEditando);
    for (TPNButton *botao : { Btn_FiltroGravar, Btn_FiltroCancelar })
        botao->setEnabled(pEditando);
    for (QWidget *controle : std::initializer_list<QWidget *> { DBEd_FiltroDescricao, DBCmbBox_FiltroTipoDado,
             DBEd_FiltroPosicao, DBCmbBox_FiltroTipoLookup, ValueList_TipoEnumerado, DBCmbBox_FiltroManual,
             DBEd_ParametroFiltro, DBEd_ParametroAtivaFiltro, DBEd_ParametroFiltro2, DBEd_ValorInicial,
             DBEd_ValorInicial2, DBChkBox_Obrigatorio, DBChk_CampoAdicional, DBBtnEd_CampoAdicionalUUID })
        controle->setEnabled(pEditando);
    // Another row chosen while one is typed would leave the typed one behind.
    DBGrid_Filtros->setEnabled(!pEditando);
    if (pEditando) {
        const bool adicional = DBChk_CampoAdicional->isChecked();
        DBBtnEd_CampoAdicionalUUID->setEnabled(adicional);
        ValueList_TipoEnumerado->setEnabled(!adicional);
    }
    AtualizarCampos();
    CarregarEnumerado();
}

void TfCad_RelatorioDinamico::AtualizarCampos()
{
    const bool editando = EmEdicao() && FRelatorio->EmEdicao() && EditandoFiltro();
    const bool manual = editando && FFiltro->Campo(u"FILTRO_MANUAL"_s)->AsString() == u"S"_s;
    const int tipo = TipoDadoDoFiltro();
    for (QWidget *controle :
        std::initializer_list<QWidget *> { DBCmbBox_FiltroTipoDado, DBEd_ParametroFiltro, DBEd_ValorInicial })
        controle->setEnabled(manual);
    DBCmbBox_FiltroTipoLookup->setEnabled(
        manual && Entre(tipo, { T::RelDinTpDt_Lookup, T::RelDinTpDt_LookupLista }));
    ValueList_TipoEnumerado->setEnabled(manual && ComEnumerado(tipo));
    const bool segundo = manual
        && Entre(
            tipo, { T::RelDinTpDt_DataPeriodo, T::RelDinTpDt_DataPeriodoComposto, T::RelDinTpDt_DataMesAno });
    DBEd_ParametroFiltro2->setEnabled(segundo);
    DBEd_ValorInicial2->setEnabled(segundo);
    DBChkBox_Obrigatorio->setEnabled(manual
        && !Entre(tipo,
            { T::RelDinTpDt_Enumerado, T::RelDinTpDt_SimNao, T::RelDinTpDt_DataPeriodoComposto,
                T::RelDinTpDt_EnumeradoSemTodos }));
    DBEd_ParametroAtivaFiltro->setEnabled(EditandoFiltro());
}

// ---- the steps the frame leaves to the screen ---------------------------------------------------

void TfCad_RelatorioDinamico::CopiarFiltros()
{
    if (!Ed_Codigo->text().trimmed().isEmpty())
        FConsulta->FID = Ed_Codigo->text().trimmed().toInt();
    if (!BtnEd_Cliente->text().trimmed().isEmpty())
        FConsulta->FCliente = BtnEd_Cliente->text().trimmed().toInt();
    if (!Ed_Descricao->text().trimmed().isEmpty())
        FConsulta->FDescricao = Ed_Descricao->text().trimmed();
}

void TfCad_RelatorioDinamico::FiltrarPorId(const Variant &pId)
{
    FConsulta->FID = pId.AsInteger();
}

void TfCad_RelatorioDinamico::Carregar(const Variant &pId)
{
    FRelatorio->LoadFromDBChildrens({ pId });
    ArvoreDoCaminho(*TreView_Menu, FRelatorio->Campo(u"NAVEGACAO_MENU"_s)->AsString());
    CarregarEnumerado();
    AtualizarCampos();
}

void TfCad_RelatorioDinamico::AposIncluir()
{
    TreView_Menu->clear();
    LimparEnumerado();
}

bool TfCad_RelatorioDinamico::FiltroComTipo(int pTipoDado) const
{
    const TAbsDtSet &filtros = *FFiltro->DtSet();
    const int coluna = filtros.FieldByName(u"TIPO_DADO"_s).Index();
    const int atual = filtros.State() == dsEdit ? filtros.CurrentRow() : -1;
    // The row being typed counts with what it holds now.
    if (EditandoFiltro() && TipoDadoDoFiltro() == pTipoDado)
        return true;
    for (int linha = 0; linha < filtros.RecordCount(); ++linha) {
        const Variant tipo = filtros.ValueAt(linha, coluna);
        if (linha != atual && !tipo.IsNullOrEmpty() && tipo.AsInteger() == pTipoDado)
            return true;
    }
    return false;
}

void TfCad_RelatorioDinamico::ExigirVersaoMinima(int pTipoDado, int pVersao, const QString &pMensagem) const
{
    const TField &versao = *FRelatorio->Campo(u"FK_VERSAO_MINIMA"_s);
    if (FiltroComTipo(pTipoDado) && (versao.IsNull() ? 0 : versao.AsInteger()) < pVersao)
        throw TExceptionValidacao(pMensagem);
}

void TfCad_RelatorioDinamico::ConferirVersaoMinima()
{
    ExigirVersaoMinima(int(T::RelDinTpDt_DataPeriodoComposto), kVersaoDataPeriodoComposta,
        u"Para cadastrar um relatório com filtro do tipo Data Periodo Composta, a versão mínima do relatório "
        "deve ser 2017.11.20 ou maior."_s);
    ExigirVersaoMinima(int(T::RelDinTpDt_DataMesAno), kVersaoDataMesAno,
        u"Para cadastrar um relatório com filtro do tipo Data Mês/Ano, a versão mínima do relatório deve ser "
        "2018.01.XX ou maior."_s);
}

void TfCad_RelatorioDinamico::ValidarGravacao()
{
    if (FRelatorio->Campo(u"DESCRICAO"_s)->AsString().trimmed().isEmpty()) {
        TPN_Interface::SetFocus(DBEd_Descricao);
        throw TExceptionValidacao(u"Digite a Descrição do Relatório!"_s);
    }
    ConferirVersaoMinima();
}

void TfCad_RelatorioDinamico::GravarRegistro()
{
    FRelatorio->Campo(u"NAVEGACAO_MENU"_s)->SetAsString(CaminhoDaArvore(*TreView_Menu));
    TfCadastroPadrao::GravarRegistro();
}

void TfCad_RelatorioDinamico::AposGravar(const Variant &pId)
{
    TfCadastroPadrao::AposGravar(pId);
    // Asked once the screen is back to browsing.
    FOferecerLayout = LayoutDoRelatorio() == 0;
}

int TfCad_RelatorioDinamico::LayoutDoRelatorio() const
{
    const TField &layout = *FRelatorio->Campo(u"FK_RELATORIO_ITEM"_s);
    return layout.IsNull() ? 0 : layout.AsInteger();
}

// ---- events -----------------------------------------------------------------------------------

void TfCad_RelatorioDinamico::getRegistro(int pID, const Variant &)
{
    if (FRelatorio->EmEdicao() || EmEdicao())
        return;
    MostrarRegistro(Variant(pID));
}

void TfCad_RelatorioDinamico::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == TPNTeclado::VK_F5) {
        for (TPNButtonEdit *edit : { BtnEd_Cliente, DBBtnEd_Cliente, DBBtnEd_RelatorioItem,
                 DBBtnED_VersaoMinima, DBBtnEd_Tarefa, DBBtnEd_CampoAdicionalUUID })
            if (focusWidget() == edit) {
                ShowPesquisa(edit);
                Key = 0;
            }
    }
    TfCadastroPadrao::FormKeyDown(Sender, Key, Shift);
}

void TfCad_RelatorioDinamico::Btn_GerarLayoutClick()
{
    if (!ConsultaTemLinha())
        throw TExceptionValidacao(u"Não há registro selecionado para gerar o Layout!"_s);
    const Variant id = IdDaConsulta();
    Carregar(id);
    if (const int layout = LayoutDoRelatorio(); layout != 0)
        TOtr_LayoutDinamicoPath::LayoutDinamicoPathEditarRelDinamico(layout);
    else
        TOtr_LayoutDinamicoPath::LayoutDinamicoPathNovoRelDinamico(id.AsInteger());
    Carregar(id);
}

// The history is the menu's own screen, opened as its tab with its permission, then searched.
void TfCad_RelatorioDinamico::Btn_HistoricoLayoutClick()
{
    const int layout = LayoutDoRelatorio();
    if (layout == 0)
        throw TExceptionValidacao(u"Não há layout selecionado para abrir o histórico!"_s);
    IMainFormMenus *principal = IMainFormMenus::Instalado();
    if (!principal)
        return;
    QPointer<QObject> tela;
    principal->ShowForm(tela, u"TfCns_LogLayoutDinamico"_s);
    if (auto *historico = qobject_cast<TfCns_LogLayoutDinamico *>(tela.data()))
        historico->PesquisarLayout(layout);
}

// ---- filters ----------------------------------------------------------------------------------

void TfCad_RelatorioDinamico::Btn_FiltroNovoClick()
{
    FFiltro->Incluir();
    HabilitarFiltro(true);
    LimparEnumerado();
    TPN_Interface::SetFocus(DBEd_FiltroDescricao);
}

void TfCad_RelatorioDinamico::Btn_FiltroEditarClick()
{
    if (FFiltro->DtSet()->IsEmpty())
        return;
    FFiltro->Editar();
    HabilitarFiltro(true);
    TPN_Interface::SetFocus(DBEd_FiltroDescricao);
}

void TfCad_RelatorioDinamico::Btn_FiltroExcluirClick()
{
    if (FFiltro->DtSet()->IsEmpty()
        || !TPN_Mensagem::Confirmacao(TConfirmacaoMsg::CnfrmcMsgExcluir, u"o filtro"_s))
        return;
    FFiltro->Excluir();
    CarregarEnumerado();
}

void TfCad_RelatorioDinamico::Btn_FiltroGravarClick()
{
    if (ComEnumerado(TipoDadoDoFiltro()))
        FFiltro->Campo(u"TIPO_ENUMERADO"_s)->SetAsString(TextoEnumerado(OpcoesDaGrade()));
    FFiltro->Gravar();
    HabilitarFiltro(false);
    TPN_Interface::SetFocus(Btn_FiltroNovo);
}

void TfCad_RelatorioDinamico::Btn_FiltroCancelarClick()
{
    FFiltro->Cancelar();
    HabilitarFiltro(false);
    TPN_Interface::SetFocus(Btn_FiltroNovo);
}

void TfCad_RelatorioDinamico::DBChk_CampoAdicionalExit()
{
    const bool adicional = DBChk_CampoAdicional->isChecked();
    DBBtnEd_CampoAdicionalUUID->setEnabled(adicional);
    ValueList_TipoEnumerado->setEnabled(!adicional);
    if (adicional)
        LimparEnumerado();
    else if (EditandoFiltro())
        FFiltro->Campo(u"UUID_CAMPO_ADICIONAL"_s)->Clear();
}

void TfCad_RelatorioDinamico::ValorInicialExit()
{
    const QString texto = DBEd_ValorInicial->text();
    if (texto.trimmed().isEmpty() || !EditandoFiltro())
        return;
    const int tipo = TipoDadoDoFiltro();
    if (Entre(tipo,
            { T::RelDinTpDt_Integer, T::RelDinTpDt_Enumerado, T::RelDinTpDt_Lookup, T::RelDinTpDt_SimNao,
                T::RelDinTpDt_EnumeradoSemTodos })) {
        if (TextoComMacro(
                texto, { u"[DATA]"_s, u"[EMPRESA]"_s, u"[USUARIO]"_s, u"[VENDEDOR]"_s, u"[CLIENTE]"_s }))
            return;
        TPN_Geral::OnExitNumeric(DBEd_ValorInicial);
        // The edit alone would keep the field's text.
        if (DBEd_ValorInicial->text().isEmpty())
            FFiltro->Campo(u"VALOR_INICIAL"_s)->Clear();
    } else if (Entre(
                   tipo, { T::RelDinTpDt_DataPeriodo, T::RelDinTpDt_Data, T::RelDinTpDt_DataPeriodoComposto })
        && !TextoComMacro(texto, { u"[DATA]"_s })) {
        TPN_Interface::ExitDateValid(DBEd_ValorInicial);
    }
}

// ---- the options grid -------------------------------------------------------------------------

QString TfCad_RelatorioDinamico::TextoEnumerado(const QList<std::pair<QString, QString>> &pOpcoes)
{
    QStringList opcoes;
    for (const auto &[chave, valor] : pOpcoes)
        opcoes << chave + u':' + valor;
    return u"{["_s + opcoes.join(u',') + u"]}"_s;
}

QList<std::pair<QString, QString>> TfCad_RelatorioDinamico::OpcoesEnumerado(const QString &pTexto)
{
    QList<std::pair<QString, QString>> opcoes;
    if (pTexto.trimmed().isEmpty())
        return opcoes;
    QString resto = pTexto.mid(2, pTexto.size() - 4) + u',';
    while (!resto.trimmed().isEmpty() && resto.trimmed() != u","_s) {
        const qsizetype fim = resto.indexOf(u',');
        const QString opcao = resto.left(fim);
        resto = resto.mid(fim + 1);
        const qsizetype separador = opcao.indexOf(u':');
        opcoes.append(separador < 0 ? std::pair { opcao, QString() }
                                    : std::pair { opcao.left(separador), opcao.mid(separador + 1) });
    }
    return opcoes;
}

void TfCad_RelatorioDinamico::LimparEnumerado()
{
    ValueList_TipoEnumerado->setRowCount(0);
    ValueList_TipoEnumerado->setRowCount(1);
}

void TfCad_RelatorioDinamico::AdicionarOpcao(const QString &pChave, const QString &pValor)
{
    const int linha = ValueList_TipoEnumerado->rowCount();
    ValueList_TipoEnumerado->insertRow(linha);
    ValueList_TipoEnumerado->setItem(linha, 0, new QTableWidgetItem(pChave));
    ValueList_TipoEnumerado->setItem(linha, 1, new QTableWidgetItem(pValor));
}

void TfCad_RelatorioDinamico::CarregarEnumerado()
{
    ValueList_TipoEnumerado->setRowCount(0);
    const TField *texto = FFiltro->DtSet()->FindField(u"TIPO_ENUMERADO"_s);
    if (texto && !texto->IsNull())
        for (const auto &[chave, valor] : OpcoesEnumerado(texto->AsString()))
            AdicionarOpcao(chave, valor);
    if (ValueList_TipoEnumerado->rowCount() == 0)
        ValueList_TipoEnumerado->setRowCount(1);
}

// Rows left wholly blank are no option.
QList<std::pair<QString, QString>> TfCad_RelatorioDinamico::OpcoesDaGrade() const
{
    QList<std::pair<QString, QString>> opcoes;
    for (int linha = 0; linha < ValueList_TipoEnumerado->rowCount(); ++linha) {
        const QString chave = TextoDaCelula(*ValueList_TipoEnumerado, linha, 0);
        const QString valor = TextoDaCelula(*ValueList_TipoEnumerado, linha, 1);
        if (!chave.trimmed().isEmpty() || !valor.trimmed().isEmpty())
            opcoes.append({ chave, valor });
    }
    return opcoes;
}

// ---- the menu tree ----------------------------------------------------------------------------

QString TfCad_RelatorioDinamico::CaminhoDaArvore(const QTreeWidget &pArvore)
{
    QStringList textos;
    for (QTreeWidgetItemIterator item(const_cast<QTreeWidget *>(&pArvore)); *item; ++item)
        textos << (*item)->text(0);
    return textos.join(u'>');
}

void TfCad_RelatorioDinamico::ArvoreDoCaminho(QTreeWidget &pArvore, const QString &pCaminho)
{
    pArvore.clear();
    const QString caminho = pCaminho.trimmed();
    if (caminho.isEmpty())
        return;
    QTreeWidgetItem *anterior = nullptr;
    for (const QString &elemento : caminho.split(u'>')) {
        auto *item = anterior ? new QTreeWidgetItem(anterior) : new QTreeWidgetItem(&pArvore);
        item->setText(0, elemento);
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        anterior = item;
        pArvore.setCurrentItem(item);
    }
    pArvore.expandAll();
}

void TfCad_RelatorioDinamico::ppmnu_AddClick()
{
    QTreeWidgetItem *pai = TreView_Menu->currentItem();
    auto *item = pai ? new QTreeWidgetItem(pai) : new QTreeWidgetItem(TreView_Menu);
    item->setText(0, kNovoItemMenu);
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    if (pai)
        pai->setExpanded(true);
    TreView_Menu->setCurrentItem(item);
    TreView_Menu->editItem(item);
}

void TfCad_RelatorioDinamico::ppMnu_RemClick()
{
    QTreeWidgetItem *item = TreView_Menu->currentItem();
    if (item && item->childCount() == 0)
        delete item;
}

void TfCad_RelatorioDinamico::clearMnuClick()
{
    TreView_Menu->clear();
}

// ---- lookups ----------------------------------------------------------------------------------

void TfCad_RelatorioDinamico::ShowPesquisa(QWidget *pControle)
{
    if (!pControle->isEnabled())
        return;
    Variant escolhido;
    if (pControle == BtnEd_Cliente || pControle == DBBtnEd_Cliente)
        escolhido = Variant(TPN_ConsultaComum::Cliente());
    else if (pControle == DBBtnEd_RelatorioItem)
        escolhido = Variant(TPN_Consulta::LayoutDinamico(u"MODELO = %1"_s.arg(kModeloRelatorioDinamico)));
    else if (pControle == DBBtnED_VersaoMinima)
        escolhido = Variant(TPN_ConsultaEspecifica::Versao(QString(), QString()));
    else if (pControle == DBBtnEd_Tarefa)
        escolhido = Variant(TPN_ConsultaEspecifica::Tarefa(QString()));
    else if (pControle == DBBtnEd_CampoAdicionalUUID)
        escolhido = Variant(TPN_Consulta::CampoAdicionalOpcional());
    const bool texto = pControle == DBBtnEd_CampoAdicionalUUID;
    if (escolhido.IsNullOrEmpty() || (texto ? escolhido.AsString().isEmpty() : escolhido.AsInteger() == 0))
        return;
    TPN_Interface::SetValue(pControle, escolhido);
    if (pControle->focusPolicy() != Qt::NoFocus && pControle->isVisible())
        MoverFocoAdiante(this);
}

void TfCad_RelatorioDinamico::ExitShowPesquisa()
{
    bool numero = false;
    const int cliente = BtnEd_Cliente->text().trimmed().toInt(&numero);
    if (BtnEd_Cliente->text().trimmed().isEmpty()) {
        Lbl_Cliente->clear();
        return;
    }
    const Variant nome = numero ? TBaseDadosPadrao::BD()->GetLookup(Variant(cliente), u"ID"_s, u"CADASTRO"_s,
                             u"RAZAO_SOCIAL"_s, u"CHK_CLIENTE = 'S' "_s, nullptr, false)
                                : Variant::Null();
    if (nome.IsNullOrEmpty()) {
        BtnEd_Cliente->clear();
        Lbl_Cliente->clear();
    } else {
        Lbl_Cliente->setText(nome.AsString());
    }
}
