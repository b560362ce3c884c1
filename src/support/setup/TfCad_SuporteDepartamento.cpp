#include "support/setup/TfCad_SuporteDepartamento.h"

#include "access/TPN_Mensagem.h"
#include "core/TExceptions.h"
#include "data/TAbsDtSet.h"
#include "data/dataset/TField.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "lookup/catalogue/TPN_ConsultaComum.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"
#include "support/setup/TCad_SuporteDepartamento.h"
#include "support/setup/TTextosSuporte.h"
#include "support/setup/TfCad_SuporteDepartamentoInverteGrau.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfCad_SuporteDepartamento> fCad_SuporteDepartamento;

namespace {

constexpr int kPaginaTempo = 0;
constexpr int kPaginaIntegrantes = 1;

const char *const kCamposTempo[TfCad_SuporteDepartamento::kGraus] = { "TEMPO_ADM", "TEMPO_GRAU_1",
    "TEMPO_GRAU_2", "TEMPO_GRAU_3", "TEMPO_GRAU_4", "TEMPO_GRAU_5", "TEMPO_GRAU_6" };

bool TemLinha(const TDataSet &pDtSet)
{
    return pDtSet.Active() && !pDtSet.IsEmpty();
}

} // namespace

TfCad_SuporteDepartamento::TfCad_SuporteDepartamento(QWidget *pParent)
    : TfCadastroPadrao(pParent)
{
    setObjectName(u"fCad_SuporteDepartamento"_s);
    SetCaption(u"Departamentos de Suporte"_s);
    FCns = TBasePesquisa::Create<TCns_SuporteDepartamento>(this);
    FCad = TBaseSistema::Create<TCad_SuporteDepartamento>(this);
    FIntegrantes = FCad->Integrantes();
    CriarCadastro({
        .Registro = FCad,
        .Consulta = TConsultaCadastro::De(FCns),
        .Colunas
        = { { u"ID"_s, u"Codigo"_s }, { u"DESCRICAO"_s, u"Descricao"_s }, { u"STATUS"_s, u"Status"_s } },
        .Filtros = Filtros(),
        .Principal = Principal(),
        .FocoConsulta = Ed_Codigo,
        .FocoEdicao = DBBtnEd_Departamento,
        .NomeExcluir = u"o registro selecionado"_s,
        .NomeCancelar = {},
        .PerguntaCancelar = u"Deseja realmente cancelar a inclusão/alteração desse registro?"_s,
        .CancelarPadraoSim = false,
        .AvisoExclusao = u"Não foi possivel excluir o Registro"_s,
    });
    LigarCampos();
    LigarAcoes();
    fCad_SuporteDepartamento = this;
}

TfCad_SuporteDepartamento::~TfCad_SuporteDepartamento()
{
    // The record closes its data only when the widgets take their children down, after this
    // screen's own part is gone; the grade combo it moves then must not call back into it.
    DBCmbBox_Grau->disconnect(this);
    PgCtrl_Cadastro->disconnect(this);
}

// ---- building ---------------------------------------------------------------------------------

TItem TfCad_SuporteDepartamento::Filtros()
{
    return Grade {
        { u"Codigo"_s, u"Descricao"_s, u"Status"_s, Vazio().Ocupar(1, 2) },
        {
            Kit(Ed_Codigo, u"Ed_Codigo"_s).Com(SoDigitos),
            Kit(Ed_Descricao, u"Ed_Descricao"_s).Com(MaiusculasAoDigitar),
            Kit(CmbBox_Status, u"CmbBox_Status"_s).Itens({ u"Ativo"_s, u"Inativo"_s, u"Todos"_s }),
            BotaoPesquisar(),
            BotaoLimparPesquisa(),
        },
    };
}

TItem TfCad_SuporteDepartamento::Principal()
{
    return Coluna {
        Formulario {
            { u"Codigo"_s, Kit(DBLbl_Codigo, u"DBLbl_Codigo"_s) },
            { u"Departamento"_s,
                Linha {
                    Kit(DBBtnEd_Departamento, u"DBBtnEd_Departamento"_s).Com(SoDigitos),
                    Kit(DBLbl_Departamento, u"DBLbl_Departamento"_s).Fator(1),
                } },
            { u"Status"_s, Kit(DBCmbBox_Status, u"DBCmbBox_Status"_s).Itens(TTextosSuporte::Status()) },
            { u"Suporte"_s, Kit(DBCmbBox_Suporte, u"DBCmbBox_Suporte"_s).Itens(TTextosSuporte::SimNao()) },
            { u"Grau"_s, Kit(DBCmbBox_Grau, u"DBCmbBox_Grau"_s).Itens(TTextosSuporte::Graus()) },
            { u"Lista de Espera"_s,
                Kit(DBCmbBox_ListaEspera, u"DBCmbBox_ListaEspera"_s).Itens(TTextosSuporte::ListaEspera()) },
            { u"E-Mail"_s,
                Linha {
                    Kit(DBBtnEd_Email, u"DBBtnEd_Email"_s).Com(SoDigitos),
                    Kit(DBLbl_Email, u"DBLbl_Email"_s).Fator(1),
                } },
        },
        Kit(PgCtrl_Detalhe, u"PgCtrl_Detalhe"_s)
            .Paginas({
                Pagina(TbSht_Tempo, u"TbSht_Tempo"_s, u"Tempo Suporte "_s, Tempos()),
                Pagina(TbSht_Integrantes, u"TbSht_Integrantes"_s, u"Integrantes"_s, Integrantes()),
            })
            .Fator(1),
    };
}

TItem TfCad_SuporteDepartamento::Tempos()
{
    std::vector<std::vector<TItem>> linhas;
    for (int grau = 0; grau < kGraus; ++grau) {
        const QString sufixo = grau == 0 ? u"Adm"_s : u"Grau"_s + QString::number(grau);
        linhas.push_back({
            Kit(Lbl_Grau[grau], u"Lbl_Tempo"_s + sufixo).Texto(TTextosSuporte::Graus().at(grau)),
            Kit(DBNumEd_Tempo[grau], u"DBNumEd_Tempo"_s + sufixo).Com(SoDigitos),
            Kit(Lbl_Minutos[grau], u"Lbl_Minutos"_s + sufixo).Texto(u"Minutos"_s),
        });
    }
    return Coluna { Grade(std::move(linhas)), Estica() };
}

TItem TfCad_SuporteDepartamento::Integrantes()
{
    return Coluna {
        Kit(Pnl_Integrante, u"Pnl_Integrante"_s)
            .Conteudo(Linha {
                u"Integrante"_s,
                Kit(DBBtnEd_Integrante, u"DBBtnEd_Integrante"_s).Com(SoDigitos),
                Kit(DBLbl_Integrante, u"DBLbl_Integrante"_s).Fator(1),
                u"Grau"_s,
                Kit(DBCmbBox_GrauIntegrante, u"DBCmbBox_GrauIntegrante"_s).Itens(TTextosSuporte::Graus()),
                Kit<TPNLabel>(u"Lbl_LocalizarIntegrante"_s).Texto(u"F5 - Localizar Integrante"_s),
            }),
        Linha {
            Kit(Btn_NovoIntegrante, u"Btn_NovoIntegrante"_s).Texto(u"Novo"_s),
            Kit(Btn_EditarIntegrante, u"Btn_EditarIntegrante"_s).Texto(u"Editar"_s),
            Kit(Btn_ExcluirIntegrante, u"Btn_ExcluirIntegrante"_s).Texto(u"Excluir"_s),
            Kit(Btn_GravarIntegrante, u"Btn_GravarIntegrante"_s).Texto(u"Gravar"_s),
            Kit(Btn_CancelarIntegrante, u"Btn_CancelarIntegrante"_s).Texto(u"Cancelar"_s),
            Kit(Btn_InverterGrau, u"Btn_InverterGrau"_s).Texto(u"Inverter Grau"_s),
            Kit(Btn_Carregar, u"Btn_Carregar"_s).Texto(u"Carregar"_s),
            Estica(),
        },
        Kit(Grd_Integrantes, u"Grd_Integrantes"_s).Com(TPNGrid::SomenteLeituraUmaLinha).Fator(1),
    };
}

void TfCad_SuporteDepartamento::LigarCampos()
{
    const std::pair<const char *, QObject *> ligacoes[] = {
        { "ID", DBLbl_Codigo },
        { "FK_CADASTRO_DEPARTAMENTO", DBBtnEd_Departamento },
        { "LKP_DEPARTAMENTO", DBLbl_Departamento },
        { "STATUS", DBCmbBox_Status },
        { "SUPORTE", DBCmbBox_Suporte },
        { "GRAU", DBCmbBox_Grau },
        { "TIPO_LISTA_ESPERA", DBCmbBox_ListaEspera },
        { "FK_EMAIL_PADRAO", DBBtnEd_Email },
        { "LKP_EMAIL_PADRAO_SUPORTE", DBLbl_Email },
    };
    for (const auto &[campo, controle] : ligacoes)
        TPN_Interface::SetField(FCad->DataSource(), { QString::fromLatin1(campo) }, controle);
    for (int grau = 0; grau < kGraus; ++grau) {
        const QString campo = QString::fromLatin1(kCamposTempo[grau]);
        FCad->Campo(campo)->SetDisplayFormat(u"#,##0"_s);
        TPN_Interface::SetField(FCad->DataSource(), { campo }, DBNumEd_Tempo[grau]);
    }
    TPN_Interface::SetField(FIntegrantes->DataSource(), { u"FK_CADASTRO"_s }, DBBtnEd_Integrante);
    TPN_Interface::SetField(FIntegrantes->DataSource(), { u"LKP_INTEGRANTE"_s }, DBLbl_Integrante);
    TPN_Interface::SetField(FIntegrantes->DataSource(), { u"GRAU"_s }, DBCmbBox_GrauIntegrante);
    TPN_Interface::SetField(
        FIntegrantes->DataSource(), { u"FK_CADASTRO"_s, u"LKP_INTEGRANTE"_s, u"GRAU"_s }, Grd_Integrantes);
    TPNGridDataLink::De(Grd_Integrantes)
        ->DefinirColunas({ { u"FK_CADASTRO"_s, u"Codigo"_s, 80 },
            { u"LKP_INTEGRANTE"_s, u"Integrante"_s, 350 }, { u"GRAU"_s, u"Grau"_s, 120 } });
}

void TfCad_SuporteDepartamento::LigarAcoes()
{
    const std::pair<TPNButton *, void (TfCad_SuporteDepartamento::*)()> acoes[] = {
        { Btn_NovoIntegrante, &TfCad_SuporteDepartamento::Btn_NovoIntegranteClick },
        { Btn_EditarIntegrante, &TfCad_SuporteDepartamento::Btn_EditarIntegranteClick },
        { Btn_ExcluirIntegrante, &TfCad_SuporteDepartamento::Btn_ExcluirIntegranteClick },
        { Btn_GravarIntegrante, &TfCad_SuporteDepartamento::Btn_GravarIntegranteClick },
        { Btn_CancelarIntegrante, &TfCad_SuporteDepartamento::Btn_CancelarIntegranteClick },
        { Btn_InverterGrau, &TfCad_SuporteDepartamento::Btn_InverterGrauClick },
        { Btn_Carregar, &TfCad_SuporteDepartamento::Btn_CarregarClick },
    };
    for (const auto &[botao, acao] : acoes)
        TPN_Botao::LigarClique(botao, this, [this, acao] { (this->*acao)(); });
    for (TPNButtonEdit *edit : { DBBtnEd_Departamento, DBBtnEd_Email, DBBtnEd_Integrante })
        edit->OnButtonClick = [this](QObject *Sender) {
            ExecutarProtegido(this, [this, Sender] { ConsultarCodigo(static_cast<QWidget *>(Sender)); });
        };
    connect(DBCmbBox_Grau, &QComboBox::currentIndexChanged, this, [this] { MostrarTemposDosGraus(); });
    connect(PgCtrl_Cadastro, &QTabWidget::currentChanged, this, [this](int pPagina) {
        if (pPagina == PgPrincipal)
            MostrarTemposDosGraus();
    });
}

// ---- modes ------------------------------------------------------------------------------------

bool TfCad_SuporteDepartamento::EditandoIntegrante() const
{
    return Btn_GravarIntegrante->isEnabled();
}

void TfCad_SuporteDepartamento::AoMudarModo(bool pEditando)
{
    TPN_Interface::HabilitaCampos(TbSht_Tempo, pEditando);
    if (pEditando)
        PgCtrl_Detalhe->SetActivePageIndex(kPaginaTempo);
    ModoIntegrante(false);
    MostrarTemposDosGraus();
}

void TfCad_SuporteDepartamento::ModoIntegrante(bool pEditando)
{
    const bool livre = EmEdicao() && !pEditando;
    for (TPNButton *botao :
        { Btn_NovoIntegrante, Btn_EditarIntegrante, Btn_ExcluirIntegrante, Btn_InverterGrau, Btn_Carregar })
        botao->setEnabled(livre);
    Btn_GravarIntegrante->setEnabled(pEditando);
    Btn_CancelarIntegrante->setEnabled(pEditando);
    TPN_Interface::HabilitaCampos(Pnl_Integrante, pEditando);
}

void TfCad_SuporteDepartamento::MostrarTemposDosGraus()
{
    const int contagem = DBCmbBox_Grau->currentIndex();
    for (int grau = 1; grau < kGraus; ++grau) {
        const bool visivel = contagem >= grau;
        Lbl_Grau[grau]->setVisible(visivel);
        DBNumEd_Tempo[grau]->setVisible(visivel);
        Lbl_Minutos[grau]->setVisible(visivel);
    }
}

// ---- the steps the frame leaves to the screen ---------------------------------------------------

void TfCad_SuporteDepartamento::CopiarFiltros()
{
    FCns->ID = Ed_Codigo->text().trimmed().toInt();
    FCns->Descricao = Ed_Descricao->text().trimmed();
    const int status = CmbBox_Status->currentIndex();
    FCns->Status = status == 0 || status == 1 ? quint8(status) : TCns_SuporteDepartamento::kSemStatus;
}

void TfCad_SuporteDepartamento::FiltrarPorId(const Variant &pId)
{
    FCns->ID = pId.AsInteger();
}

void TfCad_SuporteDepartamento::Carregar(const Variant &pId)
{
    FCad->LoadFromDBChildrens({ pId });
}

void TfCad_SuporteDepartamento::ExigirIntegranteGravado() const
{
    if (EditandoIntegrante())
        throw TExceptionValidacao(u"Por favor grave ou cancele o integrante primeiro !"_s);
}

void TfCad_SuporteDepartamento::ValidarGravacao()
{
    ExigirIntegranteGravado();
    FIntegrantes->Validar();
}

bool TfCad_SuporteDepartamento::ConfirmarCancelamento()
{
    ExigirIntegranteGravado();
    return TfCadastroPadrao::ConfirmarCancelamento();
}

void TfCad_SuporteDepartamento::getRegistro(int pID, const Variant &)
{
    if (EmEdicao())
        throw TExceptionValidacao(
            u"Não é possível abrir este departamento, pois já existe um departamento de "
            "suporte sendo incluído ou editado nesta tela."_s);
    BtBtn_LimparPesquisaClick();
    MostrarRegistro(Variant(pID));
}

// ---- lookups ----------------------------------------------------------------------------------

void TfCad_SuporteDepartamento::ExigirDepartamento(const QString &pMensagem) const
{
    const TField &departamento = *FCad->Campo(u"FK_CADASTRO_DEPARTAMENTO"_s);
    if (departamento.IsNull() || departamento.AsInteger() == 0)
        throw TExceptionValidacao(pMensagem);
}

int TfCad_SuporteDepartamento::ConsultarFuncionario() const
{
    ExigirDepartamento(u"Selecione primeiramente o Departamento"_s);
    const int departamento = FCad->Campo(u"FK_CADASTRO_DEPARTAMENTO"_s)->AsInteger();
    return TPN_Consulta::Funcionario(
        u"Cad.ID in (select CF.FK_CADASTRO from CADASTRO_FUNCIONARIO CF where CF.FK_DEPARTAMENTO = %1)"_s.arg(
            departamento));
}

bool TfCad_SuporteDepartamento::ConsultarCodigo(QWidget *pEdit)
{
    int chave = 0;
    if (pEdit == DBBtnEd_Departamento)
        chave = TPN_Consulta::Departamento();
    else if (pEdit == DBBtnEd_Email)
        chave = TPN_ConsultaComum::EMail();
    else if (pEdit == DBBtnEd_Integrante)
        chave = ConsultarFuncionario();
    else
        return false;
    if (chave != 0) {
        TPN_Interface::SetValue(pEdit, chave);
        if (pEdit->hasFocus())
            MoverFocoAdiante(this);
    }
    return true;
}

void TfCad_SuporteDepartamento::LocalizarIntegrante()
{
    const int chave = ConsultarFuncionario();
    if (chave == 0)
        return;
    if (!FIntegrantes->DtSet()->Locate(u"FK_CADASTRO"_s, Variant(chave)))
        TPN_Mensagem::Aviso(u"Integrante não encontrado"_s, this);
}

void TfCad_SuporteDepartamento::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == TPNTeclado::VK_F5) {
        QWidget *foco = focusWidget();
        const bool naGrade = foco == Grd_Integrantes && PgCtrl_Cadastro->ActivePageIndex() == PgPrincipal
            && PgCtrl_Detalhe->ActivePageIndex() == kPaginaIntegrantes && EmEdicao();
        // A refusal is shown by the toolkit; the key goes no further.
        ExecutarProtegido(this, [&] {
            if (naGrade) {
                Key = 0;
                LocalizarIntegrante();
            } else if (ConsultarCodigo(foco))
                Key = 0;
        });
    }
    TfCadastroPadrao::FormKeyDown(Sender, Key, Shift);
}

// ---- members ----------------------------------------------------------------------------------

void TfCad_SuporteDepartamento::Btn_NovoIntegranteClick()
{
    FIntegrantes->Incluir();
    ModoIntegrante(true);
    TPN_Interface::SetFocus(DBBtnEd_Integrante);
}

void TfCad_SuporteDepartamento::Btn_EditarIntegranteClick()
{
    if (!TemLinha(*FIntegrantes->DtSet()))
        return;
    FIntegrantes->Editar();
    ModoIntegrante(true);
}

void TfCad_SuporteDepartamento::Btn_ExcluirIntegranteClick()
{
    if (!TemLinha(*FIntegrantes->DtSet()))
        return;
    if (TPN_Mensagem::Confirmacao(u"Tem certeza que deseja excluir este Integrante ?"_s, false))
        FIntegrantes->Excluir();
}

void TfCad_SuporteDepartamento::Btn_GravarIntegranteClick()
{
    FIntegrantes->Gravar();
    ModoIntegrante(false);
    TPN_Interface::SetFocus(Btn_NovoIntegrante);
}

void TfCad_SuporteDepartamento::Btn_CancelarIntegranteClick()
{
    if (!TPN_Mensagem::Confirmacao(TConfirmacaoMsg::CnfrmcMsgCancelar, u"do integrante"_s, true))
        return;
    FIntegrantes->Cancelar();
    ModoIntegrante(false);
}

void TfCad_SuporteDepartamento::Btn_InverterGrauClick()
{
    TfCad_SuporteDepartamentoInverteGrau dialogo(this);
    if (dialogo.ShowModal() == mrOk)
        FIntegrantes->Inverter(dialogo.GrauDe, dialogo.GrauPara);
}

void TfCad_SuporteDepartamento::Btn_CarregarClick()
{
    ExigirDepartamento(u"Selecione primeiramente o departamento!"_s);
    FIntegrantes->Carregar();
}
