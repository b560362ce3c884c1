#include "support/onsite/TfOtr_ConfirmaSuporteExterno.h"

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/Rtl_DateTime.h"
#include "core/TDadosGerais.h"
#include "customers/TCad_CadastroEndereco.h"
#include "customers/TCad_Cliente.h"
#include "data/TAbsDtSet.h"
#include "data/dataset/TField.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"
#include "support/TUnidadesFederativas.h"
#include "support/onsite/TCad_AgendaSuporteExterno.h"
#include "support/onsite/TCns_AgendaSuporteExterno.h"
#include "support/onsite/TTelaSuporteExterno.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"

#include <QCalendarWidget>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;
using namespace TPNTeclado;
namespace Tela = TTelaSuporteExterno;

QPointer<TfOtr_ConfirmaSuporteExterno> fOtr_ConfirmaSuporteExterno;

namespace {

// The visit's read-only labels on "Principal": caption, component name, field.
using Tela::TRotulo;
constexpr TRotulo kRotulos[] = {
    { "Código", "DBLbl_ID", "ID" },
    { "Status", "DBLbl_Status", "STATUS" },
    { "Data/Hora Inicio", "DBLbl_DataInicio", "DATA_INICIO" },
    { "", "DBLbl_HoraInicio", "HORA_INICIO" },
    { "Data/Hora Fim", "DBLbl_DataFim", "DATA_FIM" },
    { "", "DBLbl_HoraFim", "HORA_FIM" },
    { "Cliente", "DBLbl_ClienteID", "FK_CLIENTE" },
    { "", "DBLbl_Cliente", "LKP_CLIENTE" },
    { "Vendedor", "DBLbl_Vendedor", "LKP_VEN_NOME" },
    { "Cidade do Cliente", "DBLbl_CidadeCliente", "LKP_CIDADE" },
    { "Cad. Suporte", "DBLbl_CadSuporteID", "FK_CADASTRO_SUPORTE" },
    { "", "DBLbl_CadSuporte", "LKP_CAD_SUPORTE" },
    { "Acompanhante", "DBLbl_CadAcompanhanteID", "FK_CADASTRO_ACOMPANHANTE" },
    { "", "DBLbl_CadAcompanhante", "LKP_CAD_ACOMPANHANTE" },
    { "Veiculo", "DBLbl_VeiculoID", "FK_VEICULO" },
    { "", "DBLbl_Veiculo", "LKP_VEICULO" },
    { "Empresa", "DBLbl_NorviaID", "FK_NORVIA" },
    { "", "DBLbl_Norvia", "LKP_NORVIA_FANTASIA" },
    { "Tipo", "DBLbl_TipoPassageiro", "TIPO_PASSAGEIRO" },
    { "Confirmação", "DBLbl_Confirmacao", "CONFIRMACAO" },
    { "Usuário\nCadastrado Por", "DBLbl_Usuario", "LKP_USUARIO" },
    { "Email Cliente", "DBLbl_Email", "LKP_EMAIL" },
    { "Contato", "DBLbl_Contato", "LKP_CONTATO" },
    { "Email Contato", "DBLbl_ContatoEmail", "LKP_CONTATO_EMAIL" },
    { "Telefone", "DBLbl_Fone", "LKP_FONE" },
    { "Telefone Outro", "DBLbl_FoneOutro", "LKP_FONE_OUTRO" },
    { "Fax", "DBLbl_Fax", "LKP_FAX" },
    { "Celular", "DBLbl_Celular", "LKP_CELULAR" },
};

// The billing address boxes: caption, component name, field.
constexpr TRotulo kEndereco[] = {
    { "CEP", "DBEd_CEP", "CEP" },
    { "Tipo", "DBEd_Tipo", "TIPO" },
    { "Endereço", "DBEd_Logradouro", "LOGRADOURO" },
    { "Número", "DBEd_Numero", "NUMERO" },
    { "Complemento", "DBEd_Complemento", "COMPLEMENTO" },
    { "Bairro", "DBEd_Bairro", "BAIRRO" },
    { "Cidade", "DBEd_Cidade", "CIDADE" },
    { "País", "DBEd_Pais", "PAIS" },
    { "Fone", "DBEd_Fone", "FONE" },
    { "Fax", "DBEd_Fax", "FAX" },
    { "Celular", "DBEd_Celular", "CELULAR" },
    { "Contato", "DBEd_Contato", "CONTATO" },
    { "Fone Outro", "DBEd_FoneOutro", "FONE_OUTRO" },
    { "Contato E-Mail:", "DBEd_ContatoEmail", "CONTATO_EMAIL" },
};

QString Texto(const char *pTexto)
{
    return QString::fromUtf8(pTexto);
}

} // namespace

TfOtr_ConfirmaSuporteExterno::TfOtr_ConfirmaSuporteExterno(QWidget *pParent)
    : TPNForm(pParent)
{
    setObjectName(u"fOtr_ConfirmaSuporteExterno"_s);
    SetCaption(u"Confirmação de Suporte Externo"_s);
    SetFormStyle(TFormStyle::fsMDIChild);
    SetKeyPreview(true);
    FConsulta = TBasePesquisa::Create<TCns_ConfirmaSuporteExterno>(this);
    FCadastro = TBaseSistema::Create<TOtr_ConfirmaSuporteExterno>(this);
    FCliente = TBaseSistema::Create<TCad_Cliente>(this);
    FEndereco = TBaseSistema::Create<TCad_CadastroEnderecoFaturamento>(FCliente);
    Montar(this,
        Coluna {
            Kit(PgCtrl_Cadastro, u"PgCtrl_Cadastro"_s)
                .Com([](TPNPageControl &pPaginas) {
                    pPaginas.setStyleSheet(u"QTabBar::tab { width: 150px; }"_s);
                })
                .Paginas({
                    Pagina(TabSht_Consulta, u"TabSht_Consulta"_s, u"Consulta"_s, PaginaConsulta()),
                    Pagina(TabSht_Principal, u"TabSht_Principal"_s, u"Principal"_s, PaginaPrincipal()),
                })
                .Fator(1),
        });
    LigarCampos();
    LigarAcoes();
    fOtr_ConfirmaSuporteExterno = this;
}

TfOtr_ConfirmaSuporteExterno::~TfOtr_ConfirmaSuporteExterno() = default;

// ---- layout -----------------------------------------------------------------------------------

TItem TfOtr_ConfirmaSuporteExterno::PaginaConsulta()
{
    return Coluna {
        Linha {
            Tela::Calendario(Cld_Calendario, Btn_Hoje),
            Coluna {
                Formulario { { u"Empresa"_s,
                    Linha {
                        Kit(BtnEd_Norvia, u"BtnEd_Norvia"_s), Kit(Lbl_Norvia, u"Lbl_Norvia"_s).Fator(1) } } },
                Linha { Kit(Btn_Atualizar, u"Btn_Atualizar"_s).Texto(u"Atualizar"_s), Estica() },
                Tela::Legenda({ u"Agendado"_s }),
                Estica(),
            }
                .Fator(1),
        },
        Tela::Grade(DBGrid_Calendario),
    };
}

TItem TfOtr_ConfirmaSuporteExterno::PaginaPrincipal()
{
    return Coluna {
        Formulario(Tela::LinhasDeRotulos(kRotulos)),
        Linha {
            Kit(Btn_Confirmar, u"Btn_Confirmar"_s).Texto(u"Confirmar Suporte"_s),
            Kit(Btn_Cancelar, u"Btn_Cancelar"_s).Texto(u"Cancelar"_s),
            Estica(),
        },
        Kit(PgCtrl_Detalhe, u"PgCtrl_Detalhe"_s)
            .Paginas({
                Pagina(TabSht_Motivo, u"TabSht_Motivo"_s, u"Motivo do Chamado"_s,
                    Linha {
                        Kit(DBMm_Observacao, u"DBMm_Observacao"_s).Fator(1),
                        Coluna { u"Observação da Confirmação"_s, Kit(Mm_Confirmacao, u"Mm_Confirmacao"_s) }
                            .Fator(1),
                    }),
                Pagina(TabSht_Instrucoes, u"TabSht_Instrucoes"_s, u"Instruções Adicionais"_s,
                    Coluna { Kit(DBMm_InstrucoesAdicionais, u"DBMm_InstrucoesAdicionais"_s) }),
                Pagina(TabSht_Endereco, u"TabSht_Endereco"_s, u"Endereço"_s, Endereco()),
            })
            .Fator(1),
    };
}

TItem TfOtr_ConfirmaSuporteExterno::Endereco()
{
    std::vector<TCampo> campos;
    for (const TRotulo &campo : kEndereco)
        campos.push_back({ Texto(campo.Titulo), Kit<TPNEdit>(Texto(campo.Nome)) });
    campos.insert(campos.begin() + 7,
        { u"UF"_s, Kit(DBCmbBox_UF, u"DBCmbBox_UF"_s).Itens(TUnidadesFederativas::Lista()) });
    return Coluna { Formulario(std::move(campos)), Estica() };
}

void TfOtr_ConfirmaSuporteExterno::LigarCampos()
{
    Tela::LigarGrade(DBGrid_Calendario, FConsulta);
    Tela::PintarLinhas(DBGrid_Calendario, Tela::TCores::Branco);
    Tela::LigarRotulos(*this, FCadastro->DataSource(), kRotulos);
    TPN_Interface::SetField(FCadastro->DataSource(), { u"OBSERVACAO"_s }, DBMm_Observacao);
    TPN_Interface::SetField(FCadastro->DataSource(), { u"INSTRUCAO_ADICIONAL"_s }, DBMm_InstrucoesAdicionais);
    for (const TRotulo &campo : kEndereco) {
        QObject *caixa = FindComponent(Texto(campo.Nome));
        TPN_Interface::SetField(FEndereco->DataSource(), { Texto(campo.Campo) }, caixa);
        qobject_cast<QWidget *>(caixa)->setEnabled(false);
    }
    TPN_Interface::SetField(FEndereco->DataSource(), { u"UF"_s }, DBCmbBox_UF);
    DBCmbBox_UF->setEnabled(false);
    for (TPNMemo *memo : { DBMm_Observacao, DBMm_InstrucoesAdicionais })
        memo->setReadOnly(true);
    TPN_Interface::setLink(Lbl_Norvia, BtnEd_Norvia, TRelDinamicoTipoLkp::RelDinTpLkp_Cliente);
}

void TfOtr_ConfirmaSuporteExterno::LigarAcoes()
{
    TPN_Botao::LigarClique(Btn_Atualizar, this, [this] { AbrirAgenda(); });
    TPN_Botao::LigarClique(Btn_Confirmar, this, [this] { Btn_ConfirmarClick(); });
    TPN_Botao::LigarClique(Btn_Cancelar, this, [this] { Btn_CancelarClick(); });
    Tela::LigarHoje(*this, Cld_Calendario, Btn_Hoje);
    connect(Cld_Calendario, &QCalendarWidget::selectionChanged, this,
        [this] { ExecutarProtegido(this, [this] { AbrirAgenda(); }); });
    connect(PgCtrl_Cadastro, &QTabWidget::currentChanged, this,
        [this] { ExecutarProtegido(this, [this] { PgCtrl_CadastroChange(); }); });
    connect(DBGrid_Calendario, &QAbstractItemView::doubleClicked, this,
        [this] { ExecutarProtegido(this, [this] { DBGrid_CalendarioDblClick(); }); });
    connect(BtnEd_Norvia, &QLineEdit::editingFinished, this,
        [this] { ExecutarProtegido(this, [this] { BtnEd_NorviaExit(); }); });
    BtnEd_Norvia->OnButtonClick = [this](QObject *) { ExecutarProtegido(this, [this] { ShowPesquisa(); }); };
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        FormKeyDown(Sender, Key, Shift);
    };
}

// ---- showing and keys -------------------------------------------------------------------------

void TfOtr_ConfirmaSuporteExterno::showEvent(QShowEvent *pEvento)
{
    TPNForm::showEvent(pEvento);
    FormShow();
}

void TfOtr_ConfirmaSuporteExterno::FormShow()
{
    BtnEd_Norvia->setEnabled(
        GSysCfg().Geral.ControleEmpresaPadrao == TControlaEmpresaPadrao::TCtlEmp_Usuario_Parametros);
    BtnEd_Norvia->setText(QString::number(TDadosGerais::getInstance().EmpresaID()));
    BtnEd_NorviaExit();
    HabilitaForm(false);
}

void TfOtr_ConfirmaSuporteExterno::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == VK_F5 && BtnEd_Norvia->hasFocus()) {
        Key = 0;
        ShowPesquisa();
        return;
    }
    TPN_Interface::KeyDown(Sender, Key, Shift, true);
}

// ---- list and visit ---------------------------------------------------------------------------

bool TfOtr_ConfirmaSuporteExterno::ListaTemLinha() const
{
    const TDataSet *lista = FConsulta->DtSet();
    return lista && lista->Active() && !lista->IsEmpty();
}

void TfOtr_ConfirmaSuporteExterno::AbrirAgenda()
{
    if (Tela::Preenchida(BtnEd_Norvia))
        FNorviaID = Tela::Numero(BtnEd_Norvia);
    FConsulta->NorviaID = FNorviaID;
    FConsulta->Dia = Rtl::FromQDate(Cld_Calendario->selectedDate());
    FConsulta->Abrir();
}

void TfOtr_ConfirmaSuporteExterno::BtnEd_NorviaExit()
{
    Tela::MostrarNome(BtnEd_Norvia, Lbl_Norvia, u"CHK_EMPRESA = 'S'"_s);
}

void TfOtr_ConfirmaSuporteExterno::ShowPesquisa()
{
    const int chave = TPN_Consulta::Empresa(u"STATUS <> "_s + QString::number(2));
    Tela::Escolhido(*this, BtnEd_Norvia, chave);
    if (chave != 0)
        BtnEd_NorviaExit();
}

void TfOtr_ConfirmaSuporteExterno::DBGrid_CalendarioDblClick()
{
    if (ListaTemLinha())
        PgCtrl_Cadastro->setCurrentWidget(TabSht_Principal);
}

void TfOtr_ConfirmaSuporteExterno::CarregarVisita(const Variant &pId)
{
    FCadastro->LoadFromDB({ pId });
    const TField &id = *FCadastro->Campo(u"ID"_s);
    const Variant cliente
        = !id.IsNull() && id.AsInteger() > 0 ? FCadastro->Campo(u"FK_CLIENTE"_s)->AsVariant() : Variant(0);
    FCliente->LoadFromDB({ cliente });
    FEndereco->LoadFromDB({ cliente });
}

void TfOtr_ConfirmaSuporteExterno::PgCtrl_CadastroChange()
{
    const bool temLinha = ListaTemLinha();
    CarregarVisita(temLinha ? FConsulta->DtSet()->FieldByName(u"SUP_EXTERNO_ID"_s).AsVariant() : Variant(0));
    HabilitaForm(temLinha);
    PgCtrl_Detalhe->setCurrentWidget(TabSht_Motivo);
}

void TfOtr_ConfirmaSuporteExterno::HabilitaForm(bool pEnabled)
{
    for (QWidget *controle : std::initializer_list<QWidget *> { Btn_Cancelar, Btn_Confirmar, Mm_Confirmacao })
        controle->setEnabled(pEnabled);
    Mm_Confirmacao->clear();
}

// The confirmation and its note go in one save, so a failure leaves the visit as it was.
void TfOtr_ConfirmaSuporteExterno::Btn_ConfirmarClick()
{
    const TField &id = *FCadastro->Campo(u"ID"_s);
    if (FCadastro->DtSet()->IsEmpty() || id.IsNull() || id.AsInteger() <= 0)
        return;
    FCadastro->ConfirmarSuporteExterno(Mm_Confirmacao->toPlainText());
    PgCtrl_Cadastro->setCurrentWidget(TabSht_Consulta);
    AbrirAgenda();
}

void TfOtr_ConfirmaSuporteExterno::Btn_CancelarClick()
{
    PgCtrl_Cadastro->setCurrentWidget(TabSht_Consulta);
    AbrirAgenda();
}
