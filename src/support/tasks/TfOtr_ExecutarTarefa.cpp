#include "support/tasks/TfOtr_ExecutarTarefa.h"

#include "access/TPN_Mensagem.h"
#include "core/Rtl_DateTime.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "customers/TOtr_NegAtivarCadastro.h"
#include "customers/tokens/TTelaToken.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TField.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"
#include "support/desk/T_NovoSuporteMultiplo.h"
#include "support/tasks/TCad_TarefaSuporte.h"
#include "support/tasks/TCamposTarefa.h"
#include "support/tasks/TCns_ExecutarTarefa.h"
#include "support/tasks/TLegendaTarefas.h"
#include "support/tasks/TfOtr_AlterarObservacao.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

#include <QStyleOptionViewItem>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfOtr_ExecutarTarefa> fOtr_ExecutarTarefa;

namespace {

const QColor kCorNegativado(255, 149, 149);
const QColor kCorInativo(166, 202, 240);
const QString kEmpresaBloqueada = u"Empresa Inativa ou Negativada! Não é possível gerar o suporte."_s;

// The code and the name of a key of the task, read-only.
TItem CodigoENome(const QString &pCodigo, const QString &pNome)
{
    return Linha { Kit<TPNLabel>(pCodigo), Kit<TPNLabel>(pNome).Fator(1) };
}

void PintarLinha(const TPNGrid *pGrade, QStyleOptionViewItem &Option, const QModelIndex &Index)
{
    QColor fundo(Qt::white);
    if (TLegendaTarefas::ValorDaLinha(pGrade, Index, u"LKP_STATUS"_s) == u"2"_s)
        fundo = kCorInativo;
    else if (TLegendaTarefas::ValorDaLinha(pGrade, Index, u"LKP_OPERACAO"_s) == u"0"_s)
        fundo = kCorNegativado;
    TLegendaTarefas::Pintar(Option, fundo);
}

int Codigo(const TPNButtonEdit *pEdit)
{
    return pEdit->text().trimmed().toInt();
}

} // namespace

TfOtr_ExecutarTarefa::TfOtr_ExecutarTarefa(QWidget *pParent)
    : TPNForm(pParent)
{
    setObjectName(u"fOtr_ExecutarTarefa"_s);
    SetCaption(u"Execução de Tarefas de Suporte"_s);
    SetFormStyle(TFormStyle::fsMDIChild);
    SetWindowState(Qt::WindowMaximized);
    SetKeyPreview(true);
    FCadastro = TBaseSistema::Create<TCad_TarefaSuporte>(this);
    FConsulta = TBasePesquisa::Create<TCns_ExecutarTarefa>(this);
    Montagem();
    LigarCampos();
    LigarAcoes();
    FConsulta->Abrir();
    PgCtrl_Tarefas->setCurrentWidget(TbSht_Consulta);
    fOtr_ExecutarTarefa = this;
}

TfOtr_ExecutarTarefa::~TfOtr_ExecutarTarefa() = default;

// ---- building ---------------------------------------------------------------------------------

void TfOtr_ExecutarTarefa::Montagem()
{
    Montar(this,
        Coluna {
            Kit(PgCtrl_Tarefas, u"PgCtrl_Tarefas"_s)
                .Paginas({
                    Pagina(TbSht_Consulta, u"TbSht_Consulta"_s, u"Consulta"_s,
                        Coluna {
                            Linha {
                                TTelaToken::FiltroClienteEGrupo(
                                    BtnEd_Cliente, Lbl_Cliente, BtnEd_GrupoEmpresa, Lbl_GrupoEmpresa)
                                    .Fator(1),
                                Kit(Btn_Atualizar, u"Btn_Atualizar"_s).Texto(u"Atualizar"_s),
                            },
                            Kit(Grd_Tarefas, u"Grd_Tarefas"_s)
                                .Com([](TPNGrid &pGrade) {
                                    pGrade.setEditTriggers(QAbstractItemView::NoEditTriggers);
                                    pGrade.setSelectionBehavior(QAbstractItemView::SelectRows);
                                })
                                .Fator(1),
                            TLegendaTarefas::Legenda(
                                { { kCorNegativado, u"Negativado"_s }, { kCorInativo, u"Inativo"_s } }),
                        }),
                    Pagina(TbSht_Dados, u"TbSht_Dados"_s, u"Dados"_s,
                        Coluna {
                            Formulario {
                                { u"ID"_s,
                                    Linha { Kit<TPNLabel>(u"DBLbl_ID"_s), u"Tipo"_s,
                                        Kit<TPNLabel>(u"DBLbl_Tipo"_s), u"Data Entrega"_s,
                                        Kit<TPNLabel>(u"DBLbl_DataEntrega"_s), Estica() } },
                                { u"Empresa"_s, CodigoENome(u"DBLbl_Empresa"_s, u"DBLbl_EmpresaNome"_s) },
                                { u"Grupo"_s, CodigoENome(u"DBLbl_Grupo"_s, u"DBLbl_GrupoNome"_s) },
                                { u"Usuario"_s, CodigoENome(u"DBLbl_Usuario"_s, u"DBLbl_UsuarioNome"_s) },
                                { u"Depto"_s, CodigoENome(u"DBLbl_Depto"_s, u"DBLbl_DeptoNome"_s) },
                                { u"Responsavel"_s,
                                    CodigoENome(u"DBLbl_Responsavel"_s, u"DBLbl_ResponsavelNome"_s) },
                                { u"Suporte"_s, CodigoENome(u"DBLbl_Suporte"_s, u"DBLbl_SuporteProblema"_s) },
                                { u"Contato"_s, Kit<TPNLabel>(u"DBLbl_Contato"_s) },
                                { u"Assunto"_s, Kit<TPNLabel>(u"DBLbl_Assunto"_s) },
                                { u"Descrição"_s, Kit(DBMmo_Descricao, u"DBMmo_Descricao"_s) },
                                { u"Arquivo"_s, Kit(DBLbl_Arquivo, u"DBLbl_Arquivo"_s) },
                            },
                            Linha {
                                Kit(Btn_ExecutarTarefa, u"Btn_ExecutarTarefa"_s).Texto(u"Executar Tarefa"_s),
                                Kit(Btn_AbrirAnexo, u"Btn_AbrirAnexo"_s).Texto(u"Abrir Anexo"_s),
                                Kit(Btn_SalvarAnexo, u"Btn_SalvarAnexo"_s).Texto(u"Salvar Anexo"_s),
                                Kit(Btn_AddObservacao, u"Btn_AddObservacao"_s).Texto(u"Add Observação"_s),
                                Estica(),
                            },
                        }),
                })
                .Fator(1),
        });
    DBMmo_Descricao->setReadOnly(true);
}

void TfOtr_ExecutarTarefa::LigarCampos()
{
    TTelaToken::LigarClienteEGrupo(BtnEd_Cliente, Lbl_Cliente, BtnEd_GrupoEmpresa, Lbl_GrupoEmpresa);
    const std::pair<const char *, const char *> campos[] = {
        { "ID", "DBLbl_ID" },
        { "TIPO", "DBLbl_Tipo" },
        { "DATA_FINALIZACAO", "DBLbl_DataEntrega" },
        { "FK_EMPRESA", "DBLbl_Empresa" },
        { "LKP_EMPRESA", "DBLbl_EmpresaNome" },
        { "FK_GRUPO", "DBLbl_Grupo" },
        { "LKP_GRUPO_EMPRESA", "DBLbl_GrupoNome" },
        { "FK_USUARIO", "DBLbl_Usuario" },
        { "LKP_USUARIO", "DBLbl_UsuarioNome" },
        { "FK_DEPARTAMENTO", "DBLbl_Depto" },
        { "LKP_DEPARTAMENTO", "DBLbl_DeptoNome" },
        { "FK_RESPONSAVEL", "DBLbl_Responsavel" },
        { "LKP_RESPONSAVEL", "DBLbl_ResponsavelNome" },
        { "FK_NEW_SUPORTE", "DBLbl_Suporte" },
        { "LKP_SUPORTE", "DBLbl_SuporteProblema" },
        { "CONTATO_CLIENTE", "DBLbl_Contato" },
        { "ASSUNTO", "DBLbl_Assunto" },
        { "DESCRICAO", "DBMmo_Descricao" },
        { "ANEXO_DESCRICAO", "DBLbl_Arquivo" },
    };
    for (const auto &[campo, controle] : campos)
        TPN_Interface::SetField(FCadastro->DataSource(), { QString::fromLatin1(campo) },
            FindComponent(QString::fromLatin1(controle)), false);
    const QList<TPNGridColuna> colunas { { u"FK_EMPRESA"_s, u"Cód. Empresa"_s, 90 },
        { u"LKP_EMPRESA"_s, u"Empresa"_s, 260 }, { u"LKP_EMPRESA_FANTASIA"_s, u"Fantasia"_s, 200 },
        { u"ASSUNTO"_s, u"Assunto"_s, 260 }, { u"CONTATO_CLIENTE"_s, u"Contato"_s, 140 },
        { u"DATA_HORA"_s, u"Data"_s, 130 }, { u"DATA_FINALIZACAO"_s, u"Data Entrega"_s, 100 } };
    QStringList nomes;
    for (const TPNGridColuna &coluna : colunas)
        nomes << coluna.FieldName;
    TPN_Interface::SetField(FConsulta->DataSource(), nomes, Grd_Tarefas, false);
    TPNGridDataLink::De(Grd_Tarefas)->DefinirColunas(colunas);
    TPN_Interface::SetDrawColumnCell(
        Grd_Tarefas, [this](QObject *, QStyleOptionViewItem &Option, const QModelIndex &Index) {
            PintarLinha(Grd_Tarefas, Option, Index);
        });
}

void TfOtr_ExecutarTarefa::LigarAcoes()
{
    const std::pair<TPNButton *, void (TfOtr_ExecutarTarefa::*)()> acoes[] = {
        { Btn_Atualizar, &TfOtr_ExecutarTarefa::Btn_AtualizarClick },
        { Btn_ExecutarTarefa, &TfOtr_ExecutarTarefa::Btn_ExecutarTarefaClick },
        { Btn_AbrirAnexo, &TfOtr_ExecutarTarefa::Btn_AbrirAnexoClick },
        { Btn_SalvarAnexo, &TfOtr_ExecutarTarefa::Btn_SalvarAnexoClick },
        { Btn_AddObservacao, &TfOtr_ExecutarTarefa::Btn_AddObservacaoClick },
    };
    for (const auto &[botao, acao] : acoes)
        TPN_Botao::LigarClique(botao, this, [this, acao] { (this->*acao)(); });
    for (TPNButtonEdit *campo : { BtnEd_Cliente, BtnEd_GrupoEmpresa })
        campo->OnButtonClick
            = [this, campo](QObject *) { ExecutarProtegido(this, [&] { PesquisarCodigo(campo); }); };
    connect(PgCtrl_Tarefas, &QTabWidget::currentChanged, this,
        [this] { ExecutarProtegido(this, [this] { PgCtrl_TarefasChange(); }); });
    connect(Grd_Tarefas, &QAbstractItemView::doubleClicked, this,
        [this] { PgCtrl_Tarefas->setCurrentWidget(TbSht_Dados); });
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        FormKeyDown(Sender, Key, Shift);
    };
    OnCloseQuery = [this](QObject *, bool &CanClose) { CanClose = !TarefaEmEdicao(); };
}

void TfOtr_ExecutarTarefa::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (!TTelaToken::PesquisarComF5(this, Key))
        TPN_Interface::KeyDown(Sender, Key, Shift, true);
}

void TfOtr_ExecutarTarefa::PesquisarCodigo(TPNButtonEdit *pCampo)
{
    const int escolhido = pCampo == BtnEd_Cliente ? TPN_Consulta::Cliente(u"CHK_SISTEMAS = 'S'"_s)
                                                  : TPN_Consulta::EmpresaGrupo(QString(), false);
    TTelaToken::EscreverEscolha(this, pCampo, escolhido);
}

// ---- state ------------------------------------------------------------------------------------

bool TfOtr_ExecutarTarefa::TarefaCarregada() const
{
    return !FCadastro->DtSet()->IsEmpty();
}

bool TfOtr_ExecutarTarefa::TarefaEmEdicao() const
{
    return FCadastro->EmEdicao();
}

bool TfOtr_ExecutarTarefa::ListaTemLinha() const
{
    const TDataSet *lista = FConsulta->DtSet();
    return lista->Active() && !lista->IsEmpty();
}

void TfOtr_ExecutarTarefa::HabilitarAcoes(bool pHabilitar)
{
    for (TPNButton *botao : { Btn_ExecutarTarefa, Btn_AbrirAnexo, Btn_SalvarAnexo, Btn_AddObservacao })
        botao->setEnabled(pHabilitar);
}

// ---- actions ----------------------------------------------------------------------------------

void TfOtr_ExecutarTarefa::GetTarefaSuporte(int pID)
{
    FConsulta->Fechar(true);
    FConsulta->FID = pID;
    FConsulta->Abrir();
    // Already on "Dados" no tab change would load the task.
    if (PgCtrl_Tarefas->currentWidget() == TbSht_Dados)
        PgCtrl_TarefasChange();
    else
        PgCtrl_Tarefas->setCurrentWidget(TbSht_Dados);
}

void TfOtr_ExecutarTarefa::PgCtrl_TarefasChange()
{
    if (PgCtrl_Tarefas->currentWidget() != TbSht_Dados || !ListaTemLinha() || TarefaEmEdicao())
        return;
    FCadastro->LoadFromDB({ FConsulta->DtSet()->FieldByName(u"ID"_s).AsVariant() });
}

void TfOtr_ExecutarTarefa::Btn_AtualizarClick()
{
    FConsulta->Fechar(true);
    if (!BtnEd_Cliente->text().trimmed().isEmpty())
        FConsulta->FClienteID = Codigo(BtnEd_Cliente);
    if (!BtnEd_GrupoEmpresa->text().trimmed().isEmpty())
        FConsulta->FGrpEmpresaID = Codigo(BtnEd_GrupoEmpresa);
    FConsulta->Abrir();
    if (ListaTemLinha())
        HabilitarAcoes(true);
}

void TfOtr_ExecutarTarefa::Btn_ExecutarTarefaClick()
{
    if (!TarefaCarregada())
        return;
    const Variant empresa = FCadastro->Campo(u"FK_EMPRESA"_s)->AsVariant();
    const Variant status = TBaseDadosPadrao::BD()->GetLookup(
        empresa, u"ID"_s, u"CADASTRO"_s, u"STATUS"_s, QString(), nullptr, false);
    if (!status.IsNullOrEmpty() && status.AsInteger() == 2)
        throw TExceptionValidacao(kEmpresaBloqueada);
    if (!empresa.IsNullOrEmpty() && TOtr_NegAtivarCadastro::CadastroNegativado(empresa.AsInteger()))
        throw TExceptionValidacao(kEmpresaBloqueada);
    const int suporte = FCadastro->GerarSuporte();
    HabilitarAcoes(false);
    FConsulta->Fechar(true);
    T_NovoSuporteMultiplo::IniciarSuporteAguardando(suporte, T_NovoSuporteMultiplo::kTarefa);
}

void TfOtr_ExecutarTarefa::Btn_AbrirAnexoClick()
{
    TCamposTarefa::AbrirAnexo(*FCadastro);
}

void TfOtr_ExecutarTarefa::Btn_SalvarAnexoClick()
{
    TCamposTarefa::SalvarAnexo(*FCadastro);
}

void TfOtr_ExecutarTarefa::Btn_AddObservacaoClick()
{
    if (!TarefaCarregada())
        return;
    const Variant id = FCadastro->Campo(u"ID"_s)->AsVariant();
    try {
        const QString observacao = T_AlterarObservacao::Execute();
        if (observacao.isEmpty()) {
            if (TarefaEmEdicao())
                FCadastro->Cancelar();
            return;
        }
        FCadastro->Editar();
        TField &descricao = *FCadastro->Campo(u"DESCRICAO"_s);
        descricao.SetAsString(descricao.AsString() + u"\r\r"_s + u"Observacao do tecnico responsavel ("_s
            + TDadosGerais::getInstance().UsuarioAtual().Nome + u")("_s + Rtl::DateToStr(Rtl::Date())
            + u"):"_s + u'\r' + observacao);
        FCadastro->Gravar();
        FCadastro->SendToDB();
        TPN_Mensagem::Aviso(u"Observação adicionada com sucesso."_s);
        FCadastro->LoadFromDB({ id });
    } catch (...) {
        if (TarefaEmEdicao())
            FCadastro->Cancelar();
        throw;
    }
}
