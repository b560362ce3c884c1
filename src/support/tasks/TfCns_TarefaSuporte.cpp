#include "support/tasks/TfCns_TarefaSuporte.h"

#include "core/Rtl_DateTime.h"
#include "customers/tokens/TTelaToken.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TField.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"
#include "support/tasks/TCad_TarefaSuporte.h"
#include "support/tasks/TCamposTarefa.h"
#include "support/tasks/TCns_TarefaSuporte.h"
#include "support/tasks/TLegendaTarefas.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "ui_vcl/toolkit/TPN_Layout.h"
#include "ui_vcl/toolkit/TfCadastroPadrao.h"

#include <QStyleOptionViewItem>

#include <memory>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfCns_TarefaSuporte> fCns_TarefaSuporte;

namespace {

const QString kDataVazia = u"/  /"_s;

// The combos end with "Todos", which filters nothing.
QStringList ComTodos(QStringList pTextos)
{
    pTextos << u"Todos"_s;
    return pTextos;
}

int Escolha(const TPNComboBox *pCombo)
{
    return pCombo->currentIndex() == pCombo->count() - 1 ? TCns_TarefaSuporte::kTodos
                                                         : pCombo->currentIndex();
}

bool DataPreenchida(const TPNMaskEdit *pEdit)
{
    const QString texto = pEdit->TextoMascarado().trimmed();
    return !texto.isEmpty() && texto != kDataVazia;
}

TItem Codigo(TPNButtonEdit *&pCodigo, const QString &pNome, TPNLabel *&pRotulo, const QString &pNomeRotulo)
{
    return Linha { Kit(pCodigo, pNome).Com(TfCadastroPadrao::SoDigitos), Kit(pRotulo, pNomeRotulo).Fator(1) };
}

void MascaraData(TPNMaskEdit &pEdit)
{
    pEdit.AplicarMascara(u"!99/99/9999;1; "_s);
}

} // namespace

TfCns_TarefaSuporte::TfCns_TarefaSuporte(QWidget *pParent)
    : TPNForm(pParent)
{
    setObjectName(u"fCns_TarefaSuporte"_s);
    SetCaption(u"Consulta de Tarefas Suporte"_s);
    SetFormStyle(TFormStyle::fsMDIChild);
    SetWindowState(Qt::WindowMaximized);
    SetKeyPreview(true);
    FConsulta = TBasePesquisa::Create<TCns_TarefaSuporte>(this);
    Montagem();
    LigarAcoes();
    fCns_TarefaSuporte = this;
}

TfCns_TarefaSuporte::~TfCns_TarefaSuporte() = default;

void TfCns_TarefaSuporte::Montagem()
{
    Montar(this,
        Coluna {
            Grade {
                { u"Empresa"_s, Codigo(BtnEd_Empresa, u"BtnEd_Empresa"_s, Lbl_Empresa, u"Lbl_Empresa"_s),
                    u"Período"_s,
                    Linha { Kit(MskEd_DataIni, u"MskEd_DataIni"_s).Com(MascaraData), u"a"_s,
                        Kit(MskEd_DataFim, u"MskEd_DataFim"_s).Com(MascaraData) } },
                { u"Depto"_s, Codigo(BtnEd_Depto, u"BtnEd_Depto"_s, Lbl_Depto, u"Lbl_Depto"_s), u"Status"_s,
                    Kit(CmbBox_Status, u"CmbBox_Status"_s)
                        .Itens(ComTodos(TCad_TarefaSuporte::TextosStatus())) },
                { u"Usuário"_s, Codigo(BtnEd_Usuario, u"BtnEd_Usuario"_s, Lbl_Usuario, u"Lbl_Usuario"_s),
                    u"Tipo"_s,
                    Kit(CmbBox_Tipo, u"CmbBox_Tipo"_s).Itens(ComTodos(TCad_TarefaSuporte::TextosTipo())) },
                { u"Assunto"_s, Kit(Ed_Assunto, u"Ed_Assunto"_s).Com(MaiusculasAoDigitar),
                    Kit(Btn_Pesquisar, u"Btn_Pesquisar"_s).Texto(u"Pesquisar"_s),
                    Kit(Btn_LimparPesquisa, u"Btn_LimparPesquisa"_s).Texto(u"Limpar Pesquisa [F4]"_s) },
            },
            Kit(Grd_Tarefas, u"Grd_Tarefas"_s)
                .Com([](TPNGrid &pGrade) {
                    pGrade.setEditTriggers(QAbstractItemView::NoEditTriggers);
                    pGrade.setSelectionBehavior(QAbstractItemView::SelectRows);
                })
                .Fator(1),
            TLegendaTarefas::LegendaStatus(),
        });
    for (TPNComboBox *combo : { CmbBox_Status, CmbBox_Tipo })
        combo->setCurrentIndex(combo->count() - 1);
    const QList<TPNGridColuna> colunas { { u"FK_EMPRESA"_s, u"Cód. Cliente"_s, 80 },
        { u"LKP_EMPRESA"_s, u"Cliente"_s, 240 }, { u"ASSUNTO"_s, u"Assunto"_s, 220 },
        { u"LKP_DEPARTAMENTO"_s, u"Departamento"_s, 140 }, { u"STATUS"_s, u"Status"_s, 90 },
        { u"LKP_USUARIO"_s, u"Usuario"_s, 120 }, { u"LKP_RESPONSAVEL"_s, u"Responsável"_s, 160 },
        { u"DATA_HORA"_s, u"Data Solicitação"_s, 130 }, { u"DATA_FINALIZACAO"_s, u"Data Entrega"_s, 100 },
        { u"LKP_TECNICO"_s, u"Técnico"_s, 160 } };
    QStringList nomes;
    for (const TPNGridColuna &coluna : colunas)
        nomes << coluna.FieldName;
    TPN_Interface::SetField(FConsulta->DataSource(), nomes, Grd_Tarefas, false);
    TPNGridDataLink::De(Grd_Tarefas)->DefinirColunas(colunas);
    TPN_Interface::SetDrawColumnCell(
        Grd_Tarefas, [this](QObject *, QStyleOptionViewItem &Option, const QModelIndex &Index) {
            TLegendaTarefas::PintarPorStatus(Grd_Tarefas, Option, Index);
        });
    TPN_Interface::setLink(Lbl_Empresa, BtnEd_Empresa, TRelDinamicoTipoLkp::RelDinTpLkp_Cliente);
    TPN_Interface::setLink(Lbl_Usuario, BtnEd_Usuario, TRelDinamicoTipoLkp::RelDinTpLkp_Usuario);
}

void TfCns_TarefaSuporte::LigarAcoes()
{
    TPN_Botao::LigarClique(Btn_Pesquisar, this, [this] { Btn_PesquisarClick(); });
    TPN_Botao::LigarClique(Btn_LimparPesquisa, this, [this] { Btn_LimparPesquisaClick(); });
    for (TPNButtonEdit *campo : { BtnEd_Empresa, BtnEd_Depto, BtnEd_Usuario })
        campo->OnButtonClick
            = [this, campo](QObject *) { ExecutarProtegido(this, [&] { PesquisarCodigo(campo); }); };
    BtnEd_Empresa->OnExit = [this](QObject *) {
        TTelaToken::NomeDoCodigo(
            BtnEd_Empresa, Lbl_Empresa, u"CADASTRO"_s, u"RAZAO_SOCIAL"_s, u"CHK_CLIENTE = 'S' "_s);
    };
    BtnEd_Depto->OnExit = [this](QObject *) { TCamposTarefa::NomeDoDepartamento(BtnEd_Depto, Lbl_Depto); };
    BtnEd_Usuario->OnExit = [this](QObject *) { UsuarioFuncionarioAtivo(); };
    connect(Grd_Tarefas, &QAbstractItemView::doubleClicked, this,
        [this] { ExecutarProtegido(this, [this] { Grd_TarefasDblClick(); }); });
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        FormKeyDown(Sender, Key, Shift);
    };
}

void TfCns_TarefaSuporte::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == TPNTeclado::VK_F4) {
        Key = 0;
        Btn_LimparPesquisa->click();
        return;
    }
    if (!TTelaToken::PesquisarComF5(this, Key))
        TPN_Interface::KeyDown(Sender, Key, Shift, true);
}

void TfCns_TarefaSuporte::PesquisarCodigo(TPNButtonEdit *pCampo)
{
    int escolhido = 0;
    if (pCampo == BtnEd_Empresa)
        escolhido = TPN_Consulta::Cliente(QString());
    else if (pCampo == BtnEd_Depto)
        escolhido = TPN_Consulta::Departamento();
    else
        escolhido = TPN_Consulta::UsuarioFuncionario(QString());
    TTelaToken::EscreverEscolha(this, pCampo, escolhido);
}

// Only an active user linked to an employee party is kept.
void TfCns_TarefaSuporte::UsuarioFuncionarioAtivo()
{
    const QString digitado = BtnEd_Usuario->text().trimmed();
    const Variant nome = digitado.isEmpty()
        ? Variant::Null()
        : TBaseDadosPadrao::BD()->GetLookup(Variant(digitado.toInt()), u"u.ID"_s,
            u"SYS_USUARIO u left join CADASTRO c on c.ID = u.FK_FUNCIONARIO"_s, u"u.NOME"_s,
            u"c.CHK_FUNCIONARIO = 'S' and u.STATUS = %1"_s.arg(0), nullptr, false);
    if (nome.IsNullOrEmpty()) {
        BtnEd_Usuario->clear();
        Lbl_Usuario->clear();
    } else
        Lbl_Usuario->setText(nome.AsString());
}

void TfCns_TarefaSuporte::Btn_PesquisarClick()
{
    FConsulta->Fechar(true);
    const auto codigo = [](const TPNButtonEdit *pEdit) { return pEdit->text().trimmed().toInt(); };
    FConsulta->FDepartamentoID = codigo(BtnEd_Depto);
    FConsulta->FEmpresaID = codigo(BtnEd_Empresa);
    FConsulta->FAssunto = Ed_Assunto->text().trimmed();
    FConsulta->FUsuarioID = codigo(BtnEd_Usuario);
    FConsulta->FStatus = Escolha(CmbBox_Status);
    FConsulta->FTipo = Escolha(CmbBox_Tipo);
    if (DataPreenchida(MskEd_DataIni) && DataPreenchida(MskEd_DataFim)) {
        FConsulta->FDataIni = Rtl::StrToDate(MskEd_DataIni->TextoMascarado());
        FConsulta->FDataFim = Rtl::StrToDate(MskEd_DataFim->TextoMascarado());
    }
    FConsulta->Abrir();
}

void TfCns_TarefaSuporte::Btn_LimparPesquisaClick()
{
    for (QLineEdit *edit : std::initializer_list<QLineEdit *> {
             BtnEd_Empresa, BtnEd_Depto, BtnEd_Usuario, Ed_Assunto, MskEd_DataIni, MskEd_DataFim })
        edit->clear();
    for (TPNLabel *rotulo : { Lbl_Empresa, Lbl_Depto, Lbl_Usuario })
        rotulo->clear();
    for (TPNComboBox *combo : { CmbBox_Status, CmbBox_Tipo })
        combo->setCurrentIndex(combo->count() - 1);
    FConsulta->Fechar(true);
}

void TfCns_TarefaSuporte::Grd_TarefasDblClick()
{
    const TDataSet *lista = FConsulta->DtSet();
    if (!lista->Active() || lista->IsEmpty())
        return;
    const auto detalhe = std::make_unique<TfCns_TarefaSuporteDetalhe>(this);
    detalhe->ShowDetalhe(lista->FieldByName(u"ID"_s).AsInteger());
    detalhe->ShowModal();
}

// ---- detail -----------------------------------------------------------------------------------

TfCns_TarefaSuporteDetalhe::TfCns_TarefaSuporteDetalhe(QWidget *pOwner)
    : TPNForm(pOwner)
{
    setObjectName(u"fCns_TarefaSuporteDetalhe"_s);
    SetCaption(u"Detalhe da Tarefa do Suporte"_s);
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetPosition(TPosition::poScreenCenter);
    SetKeyPreview(true);
    FTarefa = TBaseSistema::Create<TCad_TarefaSuporte>(this);
    const auto codigoENome = [](const QString &pCodigo, const QString &pNome) {
        return Linha { Kit<TPNEdit>(pCodigo).Com([](TPNEdit &pEdit) { pEdit.setEnabled(false); }),
            Kit<TPNLabel>(pNome).Fator(1) };
    };
    TPNTabSheet *tarefa = nullptr;
    Montar(this,
        Coluna {
            Kit<TPNPageControl>(u"PgCtrl_Detalhe"_s)
                .Paginas({ Pagina(tarefa, u"TbSht_Tarefa"_s, u"Tarefa"_s,
                    Formulario {
                        { u"ID"_s,
                            Linha { Kit<TPNLabel>(u"DBLbl_ID"_s), u"Data Cadastro"_s,
                                Kit<TPNLabel>(u"DBLbl_DataCadastro"_s), u"Status"_s,
                                Kit<TPNLabel>(u"DBLbl_Status"_s), Estica() } },
                        { u"Usuario"_s, codigoENome(u"DBEd_Usuario"_s, u"DBLbl_Usuario"_s) },
                        { u"Empresa"_s, codigoENome(u"DBEd_Empresa"_s, u"DBLbl_Empresa"_s) },
                        { u"Grupo"_s, codigoENome(u"DBEd_Grupo"_s, u"DBLbl_Grupo"_s) },
                        { u"Responsavel"_s, codigoENome(u"DBEd_Responsavel"_s, u"DBLbl_Responsavel"_s) },
                        { u"Depto"_s, codigoENome(u"DBEd_Depto"_s, u"DBLbl_Depto"_s) },
                        { u"Produto"_s, codigoENome(u"DBEd_Produto"_s, u"DBLbl_Produto"_s) },
                        { u"Tipo"_s,
                            Linha { Kit<TPNLabel>(u"DBLbl_Tipo"_s), u"Data Entrega"_s,
                                Kit<TPNLabel>(u"DBLbl_DataEntrega"_s), Estica() } },
                        { u"Assunto"_s, Kit<TPNLabel>(u"DBLbl_Assunto"_s) },
                        { u"Descrição"_s, Kit(DBMmo_Descricao, u"DBMmo_Descricao"_s) },
                        { u"Arquivo"_s,
                            Linha { Kit<TPNLabel>(u"DBLbl_Arquivo"_s).Fator(1),
                                Kit(Btn_AbrirAnexo, u"Btn_AbrirAnexo"_s).Texto(u"Abrir Anexo"_s),
                                Kit(Btn_SalvarAnexo, u"Btn_SalvarAnexo"_s).Texto(u"Salvar Anexo"_s) } },
                    }) })
                .Fator(1),
        });
    resize(720, 560);
    DBMmo_Descricao->setReadOnly(true);
    const std::pair<const char *, const char *> campos[] = {
        { "ID", "DBLbl_ID" },
        { "DATA_HORA", "DBLbl_DataCadastro" },
        { "STATUS", "DBLbl_Status" },
        { "FK_USUARIO", "DBEd_Usuario" },
        { "LKP_USUARIO", "DBLbl_Usuario" },
        { "FK_EMPRESA", "DBEd_Empresa" },
        { "LKP_EMPRESA", "DBLbl_Empresa" },
        { "FK_GRUPO", "DBEd_Grupo" },
        { "LKP_GRUPO_EMPRESA", "DBLbl_Grupo" },
        { "FK_RESPONSAVEL", "DBEd_Responsavel" },
        { "LKP_RESPONSAVEL", "DBLbl_Responsavel" },
        { "FK_DEPARTAMENTO", "DBEd_Depto" },
        { "LKP_DEPARTAMENTO", "DBLbl_Depto" },
        { "FK_PRODUTO", "DBEd_Produto" },
        { "LKP_PRODUTO", "DBLbl_Produto" },
        { "TIPO", "DBLbl_Tipo" },
        { "DATA_FINALIZACAO", "DBLbl_DataEntrega" },
        { "ASSUNTO", "DBLbl_Assunto" },
        { "DESCRICAO", "DBMmo_Descricao" },
        { "ANEXO_DESCRICAO", "DBLbl_Arquivo" },
    };
    for (const auto &[campo, controle] : campos)
        TPN_Interface::SetField(FTarefa->DataSource(), { QString::fromLatin1(campo) },
            FindComponent(QString::fromLatin1(controle)), false);
    TPN_Botao::LigarClique(Btn_AbrirAnexo, this, [this] { TCamposTarefa::AbrirAnexo(*FTarefa); });
    TPN_Botao::LigarClique(Btn_SalvarAnexo, this, [this] { TCamposTarefa::SalvarAnexo(*FTarefa); });
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        if (Key == TPNTeclado::VK_ESCAPE) {
            Key = 0;
            SetModalResult(mrCancel);
            return;
        }
        TPN_Interface::KeyDown(Sender, Key, Shift, true);
    };
}

TfCns_TarefaSuporteDetalhe::~TfCns_TarefaSuporteDetalhe() = default;

void TfCns_TarefaSuporteDetalhe::ShowDetalhe(int pTarefa)
{
    FTarefa->LoadFromDB({ Variant(pTarefa) });
}
