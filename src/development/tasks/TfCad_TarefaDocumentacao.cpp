#include "development/tasks/TfCad_TarefaDocumentacao.h"

#include "access/TPN_Mensagem.h"
#include "core/TColorTypes.h"
#include "core/TExceptions.h"
#include "core/TTarefaTipo.h"
#include "data/dataset/TField.h"
#include "development/tasks/TCad_TarefaDocumentacao.h"
#include "development/tasks/TCns_TarefaDocumentacao.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "lookup/catalogue/TPN_ConsultaEspecifica.h"
#include "reports/TCaixasConsulta.h"
#include "ui_vcl/grids/TGradeLista.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"

#include <QShowEvent>
#include <QStyleOptionViewItem>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfCad_TarefaDocumentacao> fCad_TarefaDocumentacao;

namespace {

// The list is fixed on new functions of generic systems; "Status" starts at "Todos".
constexpr int kTipoSistemaGenerico = 0;

QStringList ComTodos(QStringList pTextos)
{
    pTextos << u"Todos"_s;
    return pTextos;
}

constexpr int kTarefaAguardandoVersao = 8;
constexpr int kTarefaDisponivel = 9;

struct TCorDocumentacao {
    QString Status; // the text the list shows in "Tarefa"
    QString Legenda;
    QColor Cor;
};

// By documentation state, in state order.
const QList<TCorDocumentacao> &CoresDocumentacao()
{
    static const QList<TCorDocumentacao> cores {
        { u"Aguardando Doc."_s, u"Aguardando Doc."_s, ColorToQColor(clSilver) },
        { u"Em Producao"_s, u"Doc. Em Produção"_s, ColorToQColor(kCorEmTeste) },
        { u"Documentada"_s, u"Documentada"_s, ColorToQColor(kCorAnaliseAprovada) },
        { u"Nao Documentada"_s, u"Não Documentada"_s, ColorToQColor(kCorClienteNegativado) },
    };
    return cores;
}

} // namespace

TfCad_TarefaDocumentacao::TfCad_TarefaDocumentacao(QWidget *pParent)
    : TfCadastroPadrao(pParent)
{
    setObjectName(u"fCad_TarefaDocumentacao"_s);
    SetCaption(u"Cadastro de Documentação"_s);
    FConsulta = TBasePesquisa::Create<TCns_TarefaDocumentacao>(this);
    FCadastro = TBaseSistema::Create<TCad_TarefaDocumentacao>(this);
    CriarCadastro({
        .Registro = FCadastro,
        .Consulta = TConsultaCadastro::De(FConsulta),
        .Colunas = {},
        .Filtros = Filtros(),
        .Principal = Principal(),
        .FocoConsulta = Ed_TarefaID,
        .FocoEdicao = DBEd_Link,
        .NomeExcluir = u"a Documentacao"_s,
        .NomeCancelar = {},
        .PerguntaExcluir = {},
        .PerguntaCancelar = u"Deseja realmente cancelar a inclusão ou as alterações nesse registro?"_s,
        .CancelarPadraoSim = true,
        .BotoesExtras = {
            Kit(Btn_Finalizar, u"Btn_Finalizar"_s).Texto(u"Finalizar"_s),
            Kit(Btn_NaoDocumentada, u"Btn_NaoDocumentada"_s).Texto(u"Não Documentada"_s),
        },
    });
    LigarCampos();
    LigarAcoes();
    LimparFiltros();
    fCad_TarefaDocumentacao = this;
}

TfCad_TarefaDocumentacao::~TfCad_TarefaDocumentacao()
{
    PgCtrl_Cadastro->disconnect(this);
}

// ---- building ---------------------------------------------------------------------------------

TItem TfCad_TarefaDocumentacao::Filtros()
{
    const auto codigo = [](TPNButtonEdit *&pEdit, const QString &pNome) {
        return Kit(pEdit, pNome).Com([](TPNButtonEdit &pCodigo) { pCodigo.setFixedWidth(80); });
    };
    return Grade {
        { u"Tarefa ID"_s, Kit(Ed_TarefaID, u"Ed_TarefaID"_s).Com(SoDigitos), u"Tipo Requisição"_s,
            Kit(CmbBox_TipoRequisicao, u"CmbBox_TipoRequisicao"_s).Itens(ComTodos(TTarefaTipo::Textos())) },
        { u"Versão"_s, codigo(BtnEd_Versao, u"BtnEd_Versao"_s),
            Kit(Lbl_Versao, u"Lbl_Versao"_s).Ocupar(1, 2) },
        { u"Empresa"_s, codigo(BtnEd_Empresa, u"BtnEd_Empresa"_s),
            Kit(Lbl_Empresa, u"Lbl_Empresa"_s).Ocupar(1, 2) },
        { u"Tipo"_s, Kit(CmbBox_Tipo, u"CmbBox_Tipo"_s).Itens({ u"Genérico"_s, u"Específico"_s, u"Todos"_s }),
            u"Status"_s,
            Kit(CmbBox_Status, u"CmbBox_Status"_s).Itens(ComTodos(TTextosDocumentacao::Status())) },
        { BotaoPesquisar(), BotaoLimparPesquisa(), Vazio().Ocupar(1, 2) },
    };
}

TItem TfCad_TarefaDocumentacao::Principal()
{
    return Formulario {
        { u"ID"_s, Kit(DBLbl_ID, u"DBLbl_ID"_s) },
        { u"Tarefa"_s,
            Linha { Kit(DBLbl_Tarefa, u"DBLbl_Tarefa"_s), Kit(DBLbl_Assunto, u"DBLbl_Assunto"_s).Fator(1) } },
        { u"Data Inicio"_s, Kit(DBLbl_DataInicio, u"DBLbl_DataInicio"_s) },
        { u"Usuario"_s,
            Linha { Kit(DBLbl_Usuario, u"DBLbl_Usuario"_s),
                Kit(DBLbl_NomeUsuario, u"DBLbl_NomeUsuario"_s).Fator(1) } },
        { u"Data Fim"_s, Kit(DBLbl_DataFim, u"DBLbl_DataFim"_s) },
        { u"Link"_s, Kit(DBEd_Link, u"DBEd_Link"_s).Com(MaiusculasAoDigitar) },
        { u"Status"_s, Kit(DBLbl_Status, u"DBLbl_Status"_s) },
        { u"Observação"_s, Kit(DBMm_Observacao, u"DBMm_Observacao"_s).Com([](TPNMemo &pMemo) {
             pMemo.setLineWrapMode(QPlainTextEdit::NoWrap);
             pMemo.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
             pMemo.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
         }) },
    };
}

void TfCad_TarefaDocumentacao::LigarCampos()
{
    TAbsDtSrc *registro = FCadastro->DataSource();
    const std::pair<QWidget *, QString> campos[] = {
        { DBLbl_ID, u"ID"_s },
        { DBLbl_Tarefa, u"FK_TAREFA"_s },
        { DBLbl_Assunto, u"LKP_ASSUNTO"_s },
        { DBLbl_DataInicio, u"DATA_HORA_INICIO"_s },
        { DBLbl_Usuario, u"FK_USUARIO"_s },
        { DBLbl_NomeUsuario, u"LKP_USUARIO"_s },
        { DBLbl_DataFim, u"DATA_HORA_FIM"_s },
        { DBEd_Link, u"LINK"_s },
        { DBLbl_Status, u"STATUS"_s },
        { DBMm_Observacao, u"OBSERVACAO"_s },
    };
    for (const auto &[controle, campo] : campos)
        TPN_Interface::SetField(registro, { campo }, controle);
    TPNGridDataLink::De(Grd_Grade)->DefinirColunas({
        { u"EMPRESA"_s, u"Empresa"_s, 180 },
        { u"TAREFA_ASSUNTO"_s, u"Assunto"_s, 300 },
        { u"VERSAO"_s, u"Versão"_s, 140 },
        { u"SISTEMA"_s, u"Sistema"_s, 160 },
        { u"USUARIO"_s, u"Usuário"_s, 120 },
        { u"TIPO_SISTEMA"_s, u"Tipo"_s, 90 },
        { u"TAREFAID"_s, u"Tarefa ID"_s, 80 },
        { u"STATUS_DOC"_s, u"Tarefa"_s, 120 },
        { u"OBSERVACAO"_s, u"Observação"_s, 350 },
    });

    QList<TGradeLista::TCor> legenda { { ColorToQColor(kCorAguardandoVersao), u"Tarefa Aguardando Versão"_s },
        { ColorToQColor(clMoneyGreen), u"Tarefa Disponivel"_s } };
    for (const TCorDocumentacao &cor : CoresDocumentacao())
        legenda.push_back({ cor.Cor, cor.Legenda });
    TGradeLista::LegendaAbaixo(*this, TbSht_Consulta, TGradeLista::Legenda(legenda));
    TPN_Interface::SetDrawColumnCell(
        Grd_Grade, [this](QObject *, QStyleOptionViewItem &Option, const QModelIndex &Index) {
            PintarCelula(Option, Index);
        });

    FCaixas = new TCaixasConsulta(this);
    FCaixas->setParent(this);
    using TCaixa = TCaixasConsulta::TDescricao;
    FCaixas->Registrar(
        BtnEd_Versao, Lbl_Versao, [] { return TPN_ConsultaEspecifica::Versao(QString(), QString()); },
        TCaixa { u"VERSAO"_s, u"ID"_s, u"DESCRICAO"_s, QString() });
    FCaixas->Registrar(
        BtnEd_Empresa, Lbl_Empresa, [] { return TPN_Consulta::Cliente(u"CHK_SISTEMAS = 'S'"_s, true); },
        TCaixa { u"CADASTRO"_s, u"ID"_s, u"FANTASIA"_s, u"CHK_CLIENTE ='S' and CHK_SISTEMAS = 'S'"_s });
    using enum TRelDinamicoTipoLkp;
    TPN_Interface::setLink(Lbl_Versao, BtnEd_Versao, RelDinTpLkp_Versao);
    TPN_Interface::setLink(Lbl_Empresa, BtnEd_Empresa, RelDinTpLkp_Cliente);
    CmbBox_TipoRequisicao->setEnabled(false);
    CmbBox_Tipo->setEnabled(false);
}

// The whole row by the task's status, then "Tarefa" and "Observação" by the documentation's.
void TfCad_TarefaDocumentacao::PintarCelula(QStyleOptionViewItem &Option, const QModelIndex &Index) const
{
    bool numero = false;
    const int status = TGradeLista::ValorDaLinha(Grd_Grade, Index, u"STATUS_TAREFA"_s).toInt(&numero);
    QColor cor;
    if (numero && status == kTarefaAguardandoVersao)
        cor = ColorToQColor(kCorAguardandoVersao);
    else if (numero && status == kTarefaDisponivel)
        cor = ColorToQColor(clMoneyGreen);
    const TField *campo = TPNGridDataLink::De(Grd_Grade)->CampoDaColuna(Index.column());
    if (campo
        && (campo->FieldName().compare(u"STATUS_DOC"_s, Qt::CaseInsensitive) == 0
            || campo->FieldName().compare(u"OBSERVACAO"_s, Qt::CaseInsensitive) == 0)) {
        const QString documentacao = TGradeLista::ValorDaLinha(Grd_Grade, Index, u"STATUS_DOC"_s);
        for (const TCorDocumentacao &estado : CoresDocumentacao())
            if (estado.Status == documentacao)
                cor = estado.Cor;
    }
    if (cor.isValid())
        TGradeLista::Pintar(Option, cor);
    Option.palette.setColor(QPalette::Text, Qt::black);
    Option.palette.setColor(QPalette::HighlightedText, Qt::black);
    if (Option.state.testFlag(QStyle::State_Selected))
        Option.font.setBold(true);
}

void TfCad_TarefaDocumentacao::LigarAcoes()
{
    // The bar's first three buttons run the record's own operations, which write at once or
    // check the chosen row before anything is loaded.
    const std::pair<TPNButton *, void (TfCad_TarefaDocumentacao::*)()> acoes[] = {
        { Btn_Novo, &TfCad_TarefaDocumentacao::NovoClick },
        { Btn_Editar, &TfCad_TarefaDocumentacao::EditarClick },
        { Btn_Excluir, &TfCad_TarefaDocumentacao::ExcluirClick },
        { Btn_Finalizar, &TfCad_TarefaDocumentacao::FinalizarClick },
        { Btn_NaoDocumentada, &TfCad_TarefaDocumentacao::NaoDocumentadaClick },
    };
    for (const auto &[botao, acao] : acoes) {
        botao->OnClick = nullptr;
        TPN_Botao::LigarClique(botao, this, [this, acao] { (this->*acao)(); });
    }
}

void TfCad_TarefaDocumentacao::showEvent(QShowEvent *pEvento)
{
    TfCadastroPadrao::showEvent(pEvento);
    if (!FMostrado && !pEvento->spontaneous()) {
        FMostrado = true;
        VersaoPadrao();
    }
}

void TfCad_TarefaDocumentacao::VersaoPadrao()
{
    const int versao = TCns_TarefaDocumentacao::VersaoPadrao();
    if (versao == 0)
        return;
    BtnEd_Versao->setText(QString::number(versao));
    FCaixas->MostrarDescricao(BtnEd_Versao);
}

// ---- modes ------------------------------------------------------------------------------------

void TfCad_TarefaDocumentacao::AoMudarModo(bool pEditando)
{
    Btn_Finalizar->setEnabled(!pEditando);
    Btn_NaoDocumentada->setEnabled(!pEditando);
}

// ---- the steps the frame leaves to the screen ---------------------------------------------------

void TfCad_TarefaDocumentacao::CopiarFiltros()
{
    FConsulta->FVersao = TCaixasConsulta::Chave(BtnEd_Versao);
    FConsulta->FEmpresa = TCaixasConsulta::Chave(BtnEd_Empresa);
    FConsulta->FTarefaID = Ed_TarefaID->text().trimmed().toInt();
    // "Todos" is the item after the last value, which the query ignores.
    FConsulta->FTipoSistema = CmbBox_Tipo->currentIndex();
    FConsulta->FTarefaDoc = CmbBox_Status->currentIndex();
    FConsulta->FTipoTarefa = CmbBox_TipoRequisicao->currentIndex();
}

void TfCad_TarefaDocumentacao::FiltrarPorId(const Variant &pId)
{
    FConsulta->FID = pId.AsInteger();
}

void TfCad_TarefaDocumentacao::LimparFiltros()
{
    Ed_TarefaID->clear();
    FCaixas->Limpar();
    CmbBox_Tipo->setCurrentIndex(kTipoSistemaGenerico);
    CmbBox_Status->setCurrentIndex(CmbBox_Status->count() - 1);
    CmbBox_TipoRequisicao->setCurrentIndex(TTarefaTipo::TrfTp_NovaFuncao);
    if (FMostrado)
        VersaoPadrao();
}

void TfCad_TarefaDocumentacao::Carregar(const Variant &pId)
{
    FCadastro->LoadFromDB({ Variant(pId.IsNull() ? 0 : pId.AsInteger()) });
}

void TfCad_TarefaDocumentacao::AposCancelar()
{
    ReabrirConsultaCom(FCadastro->Campo(u"ID"_s)->AsVariant());
}

// ---- the operations ---------------------------------------------------------------------------

void TfCad_TarefaDocumentacao::NovoClick()
{
    FCadastro->Iniciar(FConsulta->Linha());
    ModoEdicao(true);
}

void TfCad_TarefaDocumentacao::EditarClick()
{
    FCadastro->EditarDocumentacao(FConsulta->Linha());
    ModoEdicao(true);
}

void TfCad_TarefaDocumentacao::ExcluirClick()
{
    const TLinhaDocumentacao linha = FConsulta->Linha();
    if (!linha.Existe)
        return;
    if (linha.ID == 0)
        throw TExceptionValidacao(u"Não é possível excluir pois a Documentação não foi iniciada!"_s);
    // The list is closed and the search shown whatever happens, the error going on after.
    const auto voltar = [this] {
        Consulta().Fechar();
        PgCtrl_Cadastro->SetActivePageIndex(PgConsulta);
    };
    try {
        MostrarPrincipal();
        // "Não" stops here, on the documentation shown.
        if (!FCadastro->ExcluirDocumentacao(linha, [] {
                return TPN_Mensagem::Confirmacao(TConfirmacaoMsg::CnfrmcMsgExcluir, u"a Documentacao"_s);
            }))
            return;
    } catch (...) {
        voltar();
        throw;
    }
    voltar();
}

void TfCad_TarefaDocumentacao::FinalizarClick()
{
    FCadastro->Finalizar(FConsulta->Linha());
    TPN_Mensagem::Aviso(u"Documentação finalizada!"_s, this);
    ReabrirConsultaCom(FCadastro->Campo(u"ID"_s)->AsVariant());
}

void TfCad_TarefaDocumentacao::NaoDocumentadaClick()
{
    FCadastro->NaoDocumentar(FConsulta->Linha());
    ReabrirConsultaCom(FCadastro->Campo(u"ID"_s)->AsVariant());
}
