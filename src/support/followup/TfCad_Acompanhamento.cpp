#include "support/followup/TfCad_Acompanhamento.h"

#include "access/TPN_ControleUsuario.h"
#include "access/TPN_Mensagem.h"
#include "access/T_ModulosSistema.h"
#include "core/Rtl_DateTime.h"
#include "core/TExceptions.h"
#include "core/TMensagemDaCausa.h"
#include "customers/tokens/TTelaToken.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TDataSet.h"
#include "data/dataset/TField.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"
#include "support/desk/TTagsSuporte.h"
#include "support/desk/T_NovoSuporteMultiplo.h"
#include "support/followup/TCad_Acompanhamento.h"
#include "support/followup/TCns_Acompanhamento.h"
#include "support/history/TCns_NovoSuporteHistorico.h"
#include "support/history/TFCns_HistoricoNovoSuporte.h"
#include "support/history/TFCns_SuporteConsulta.h"
#include "support/tasks/TLegendaTarefas.h"
#include "support/tickets/TCad_NovoSuporte.h"
#include "support/tickets/TTecnicoSuporte.h"
#include "ui_vcl/grids/TMultiSelect.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"

#include <QMenu>
#include <QScopeGuard>
#include <QStyleOptionViewItem>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;
using namespace TPNTeclado;

QPointer<TfCad_Acompanhamento> fCad_Acompanhamento;

namespace {

const QString kTotalRegistros = u"Total de Registros"_s;
const QString kSemPermissao = u"Você não tem permissão para executar essa ação!"_s;
const QString kModuloCadastro = u"FuncAcompanhamentoCadEdExc"_s;
const QString kMascaraData = u"!99/99/9999;1; "_s;

// The virtual-key code of F8, which the keyboard table does not name.
constexpr quint16 kTeclaF8 = VK_F1 + 7;

const QColor kCorHoje(255, 149, 149);
const QColor kCorEmAcompanhamento(255, 255, 128);
const QColor kCorAguardando(166, 202, 240);
const QColor kCorFinalizado(192, 220, 192);
const QColor kCorNegativado(192, 192, 192);

void MascaraData(TPNMaskEdit &pEdit)
{
    pEdit.AplicarMascara(kMascaraData);
}

bool Preenchido(const QLineEdit *pEdit)
{
    return !pEdit->text().trimmed().isEmpty();
}

int Codigo(const QLineEdit *pEdit)
{
    return pEdit->text().trimmed().toInt();
}

// The typed date of a date filter; 0 while it holds no digit (only the mask's slashes).
TDate DataDigitada(const TPNMaskEdit *pEdit)
{
    const QString texto = pEdit->text().trimmed();
    if (std::none_of(texto.begin(), texto.end(), [](QChar pLetra) { return pLetra.isDigit(); }))
        return 0;
    return Rtl::StrToDate(texto);
}

QColor CorDaLinha(const TPNGrid *pGrade, const QModelIndex &pIndex)
{
    const auto valor = [&](const char *pCampo) {
        return TLegendaTarefas::ValorDaLinha(pGrade, pIndex, QString::fromLatin1(pCampo));
    };
    if (valor("STATUS_FINANCEIRO") == u"0"_s || valor("STATUS_CLIENTE") == u"2"_s)
        return kCorNegativado;
    const QString estado = valor("STATUS_VIRTUAL");
    const QColor cores[] = { kCorHoje, kCorEmAcompanhamento, kCorAguardando, kCorFinalizado };
    bool numero = false;
    const int indice = estado.toInt(&numero);
    return numero && indice >= 0 && indice < int(std::size(cores)) ? cores[indice] : QColor(Qt::white);
}

} // namespace

TfCad_Acompanhamento::TfCad_Acompanhamento(QWidget *pParent)
    : TfCadastroPadrao(pParent)
{
    setObjectName(u"fCad_Acompanhamento"_s);
    SetCaption(u"Acompanhamento"_s);
    FConsulta = TBasePesquisa::Create<TCns_Acompanhamento>(this);
    FConsultaItem = TBasePesquisa::Create<TCns_AcompanhamentoItem>(this);
    FCadastro = TBaseSistema::Create<TCad_Acompanhamento>(this);
    FItem = TBaseSistema::Create<TCad_AcompanhamentoItem>(FCadastro);
    FUsuario = TBaseSistema::Create<TCad_AcompanhamentoUsuario>(FCadastro);
    FConsultaHistorico = TBasePesquisa::Create<TCns_NovoSuporteHistorico>(this);
    CriarCadastro({
        .Registro = FCadastro,
        .Consulta = TConsultaCadastro::De(FConsulta),
        .Colunas = { { u"LKP_CLIENTE_COD"_s, u"Código"_s }, { u"LKP_CLIENTE"_s, u"Cliente"_s },
            { u"ASSUNTO"_s, u"Assunto"_s }, { u"PROXIMA_DATA"_s, u"Proximo Contato"_s },
            { u"FLAG_IMPACTO"_s, u"Flag"_s }, { u"STATUS_CLIENTE"_s, u"Status do Cliente"_s },
            { u"STATUS_FINANCEIRO"_s, u"Status Financeiro"_s } },
        .Filtros = Filtros(),
        .Principal = Principal(),
        .FocoConsulta = Ed_Codigo,
        .FocoEdicao = DBBtnEd_Cliente,
        .NomeExcluir = u"o registro"_s,
        .NomeCancelar = u"o registro"_s,
        .PerguntaExcluir = u"Deseja realmente excluir o registro?"_s,
        .PerguntaCancelar = u"Deseja realmente cancelar a inclusão/alteração do registro?"_s,
    });
    LigarCampos();
    LigarPesquisas();
    LigarAcoes();
    fCad_Acompanhamento = this;
}

TfCad_Acompanhamento::~TfCad_Acompanhamento() = default;

// ---- building ---------------------------------------------------------------------------------

TItem TfCad_Acompanhamento::Filtros()
{
    const auto codigoENome
        = [](TPNButtonEdit *&pCodigo, const QString &pNome, TPNLabel *&pRotulo, const QString &pNomeRotulo) {
              return Linha { Kit(pCodigo, pNome).Com(SoDigitos), Kit(pRotulo, pNomeRotulo).Fator(1) };
          };
    QStringList status = TAcompanhamentoTextos::StatusVirtual();
    status << u"Todos"_s;
    return Coluna {
        Grade {
            { u"Codigo"_s, Kit(Ed_Codigo, u"Ed_Codigo"_s).Com(SoDigitos), u"Assunto"_s,
                Kit(Ed_Assunto, u"Ed_Assunto"_s).Com(MaiusculasAoDigitar).Ocupar(1, 3), Vazio() },
            { u"Cliente"_s,
                codigoENome(BtnEd_Cliente, u"BtnEd_Cliente"_s, Lbl_Cliente, u"Lbl_Cliente"_s).Ocupar(1, 3),
                u"Status"_s, Kit(CmbBox_Status, u"CmbBox_Status"_s).Itens(status), Vazio() },
            { u"Vendedor"_s,
                codigoENome(BtnEd_Vendedor, u"BtnEd_Vendedor"_s, Lbl_Vendedor, u"Lbl_Vendedor"_s)
                    .Ocupar(1, 3),
                u"Próximo Contato"_s, Kit(MskEd_ProxContato, u"MskEd_ProxContato"_s).Com(MascaraData),
                Vazio() },
            { u"Data Inicio"_s, Kit(MskEd_DataIni, u"MskEd_DataIni"_s).Com(MascaraData), u"Data Termino"_s,
                Kit(MskEd_DataTermino, u"MskEd_DataTermino"_s).Com(MascaraData), BotaoPesquisar(),
                BotaoLimparPesquisa(),
                Kit(Btn_TotalRegistros, u"Btn_TotalRegistros"_s).Texto(kTotalRegistros) },
        },
    };
}

TItem TfCad_Acompanhamento::Principal()
{
    const auto codigoENome = [](TPNButtonEdit *&pCodigo, const QString &pNome, const QString &pRotulo) {
        return Linha { Kit(pCodigo, pNome).Com(SoDigitos), Kit<TPNLabel>(pRotulo).Fator(1) };
    };
    return Coluna {
        Formulario {
            { u"ID"_s,
                Linha { Kit<TPNLabel>(u"DBLbl_ID"_s), u"Usuario"_s,
                    Kit<TPNLabel>(u"DBLbl_Usuario"_s).Fator(1), u"Status"_s,
                    Kit<TPNLabel>(u"DBLbl_Status"_s).Fator(1) } },
            { u"Empresa"_s, codigoENome(DBBtnEd_Empresa, u"DBBtnEd_Empresa"_s, u"DBLbl_Empresa"_s) },
            { u"Cliente"_s, codigoENome(DBBtnEd_Cliente, u"DBBtnEd_Cliente"_s, u"DBLbl_Cliente"_s) },
            { u"Assunto"_s, Kit(DBEd_Assunto, u"DBEd_Assunto"_s).Com(MaiusculasAoDigitar) },
            { u"Tag"_s, Kit(Mult_Tags, u"Mult_Tags"_s) },
            { u"Frequência"_s,
                Linha { Kit(DBCmbBox_Frequencia, u"DBCmbBox_Frequencia"_s)
                            .Itens(TAcompanhamentoTextos::Frequencias()),
                    u"Próximo Contato"_s, Kit(DBMskEd_ProxContato, u"DBMskEd_ProxContato"_s).Com(MascaraData),
                    u"Data Inicio"_s, Kit(DBMskEd_DataIni, u"DBMskEd_DataIni"_s).Com(MascaraData),
                    u"Data Termino"_s, Kit(DBMskEd_DataTermino, u"DBMskEd_DataTermino"_s).Com(MascaraData),
                    Estica() } },
            { u"Vendedor"_s, codigoENome(DBBtnEd_Vendedor, u"DBBtnEd_Vendedor"_s, u"DBLbl_Vendedor"_s) },
        },
        Linha {
            Kit<TPNGroupBox>(u"GrpBox_Responsaveis"_s)
                .Titulo(u"Responsaveis"_s)
                .Conteudo(Coluna {
                    Linha { u"Usuario"_s, Kit(BtnEd_Usuario, u"BtnEd_Usuario"_s).Com(SoDigitos),
                        Kit(Lbl_Usuario, u"Lbl_Usuario"_s).Fator(1) },
                    Kit(Grd_Usuarios, u"Grd_Usuarios"_s),
                    u"** Pressione Delete para Excluir **"_s,
                })
                .Fator(1),
            Kit<TPNGroupBox>(u"GrpBox_Acoes"_s)
                .Titulo(u"Ações "_s)
                .Conteudo(Coluna { Kit(Btn_Acompanhar, u"Btn_Acompanhar"_s).Texto(u"Acompanhar [F6]"_s),
                    Kit(Btn_Finalizar, u"Btn_Finalizar"_s).Texto(u"Finalizar [F8]"_s), Estica() }),
            Kit<TPNGroupBox>(u"GrpBox_Flag"_s)
                .Titulo(u"Flag"_s)
                .Conteudo(Coluna { Kit(MnBtn_Flag, u"MnBtn_Flag"_s).Texto(u"Nenhum"_s), Estica() }),
        },
        Detalhes().Fator(1),
    };
}

TItem TfCad_Acompanhamento::Detalhes()
{
    TPNTabSheet *contatos = nullptr;
    TPNTabSheet *historico = nullptr;
    const auto soLeitura = [](TPNGrid &pGrade) {
        pGrade.setEditTriggers(QAbstractItemView::NoEditTriggers);
        pGrade.setSelectionBehavior(QAbstractItemView::SelectRows);
    };
    return Kit<TPNPageControl>(u"PgCtrl_Detalhes"_s)
        .Paginas({
            Pagina(contatos, u"TbSht_Acompanhamentos"_s, u"Acompanhamentos"_s,
                Coluna { Kit(Grd_Acompanhamentos, u"Grd_Acompanhamentos"_s).Com(soLeitura) }),
            Pagina(historico, u"TbSht_Historico"_s, u"Historico"_s,
                Coluna { Kit(Grd_Historico, u"Grd_Historico"_s).Com(soLeitura) }),
        });
}

void TfCad_Acompanhamento::LigarCampos()
{
    const std::pair<const char *, const char *> campos[] = {
        { "ID", "DBLbl_ID" },
        { "LKP_USUARIO", "DBLbl_Usuario" },
        { "STATUS", "DBLbl_Status" },
        { "FK_EMPRESA", "DBBtnEd_Empresa" },
        { "LKP_EMPRESA", "DBLbl_Empresa" },
        { "FK_CLIENTE", "DBBtnEd_Cliente" },
        { "LKP_CLIENTE", "DBLbl_Cliente" },
        { "ASSUNTO", "DBEd_Assunto" },
        { "FREQUENCIA", "DBCmbBox_Frequencia" },
        { "PROXIMA_DATA", "DBMskEd_ProxContato" },
        { "DATA_INI", "DBMskEd_DataIni" },
        { "DATA_FIM", "DBMskEd_DataTermino" },
        { "FK_VENDEDOR", "DBBtnEd_Vendedor" },
        { "LKP_VENDEDOR", "DBLbl_Vendedor" },
    };
    for (const auto &[campo, controle] : campos)
        TPN_Interface::SetField(FCadastro->DataSource(), { QString::fromLatin1(campo) },
            FindComponent(QString::fromLatin1(controle)), false);
    TPN_Interface::SetField(FUsuario->DataSource(), { u"LKP_USUARIO"_s }, Grd_Usuarios);
    TPN_Interface::SetField(FConsultaItem->DataSource(),
        { u"DATA_HORA_INICIO"_s, u"DATA_HORA_FIM"_s, u"ASSUNTO"_s, u"ULTIMO_USUARIO"_s, u"STATUS"_s, u"TAG"_s,
            u"DEPARTAMENTO"_s, u"GRAU"_s },
        Grd_Acompanhamentos);
    TPN_Interface::SetField(FConsultaHistorico->DataSource(),
        { u"PROTOCOLO_CONSULTA"_s, u"ASSUNTO"_s, u"TAG_LIST"_s, u"LKP_TECNICO"_s, u"DATA_INICIAL"_s,
            u"DATA_FINAL"_s, u"STATUS"_s },
        Grd_Historico);
    TPN_Interface::setLink(Lbl_Cliente, BtnEd_Cliente, TRelDinamicoTipoLkp::RelDinTpLkp_Cliente);
    TTagsSuporte::Ligar(*Mult_Tags, this);
    CmbBox_Status->setCurrentIndex(CmbBox_Status->count() - 1);
    TLegendaTarefas::LegendaAbaixo(*this, TbSht_Consulta,
        TLegendaTarefas::Legenda({ { kCorHoje, u"  Acompanhamento Hoje ou Atrasado!"_s },
            { kCorEmAcompanhamento, u"  Em Acompanhamento"_s }, { kCorAguardando, u"  Aguardando Período"_s },
            { kCorFinalizado, u"  Finalizado"_s }, { kCorNegativado, u"  Negativado/Inativo"_s } }));
    TPN_Interface::SetDrawColumnCell(
        Grd_Grade, [this](QObject *, QStyleOptionViewItem &Option, const QModelIndex &Index) {
            TLegendaTarefas::Pintar(Option, CorDaLinha(Grd_Grade, Index));
        });
    PopMen_Flag = new QMenu(MnBtn_Flag);
    for (int flag = 0; flag < TAcompanhamentoTextos::Flags().size(); ++flag)
        PopMen_Flag->addAction(TAcompanhamentoTextos::Flags().value(flag), this,
            [this, flag] { ExecutarProtegido(this, [this, flag] { SetFlag(flag); }); });
    MnBtn_Flag->setMenu(PopMen_Flag);
}

void TfCad_Acompanhamento::LigarPesquisas()
{
    BtnEd_Cliente->OnExit = [this](QObject *) {
        TTelaToken::NomeDoCodigo(
            BtnEd_Cliente, Lbl_Cliente, u"CADASTRO"_s, u"FANTASIA"_s, u"CHK_CLIENTE = 'S'"_s);
    };
    BtnEd_Vendedor->OnExit = [this](QObject *) {
        TTelaToken::NomeDoCodigo(
            BtnEd_Vendedor, Lbl_Vendedor, u"CADASTRO"_s, u"FANTASIA"_s, u"CHK_VENDEDOR = 'S'"_s);
    };
    for (TPNMaskEdit *data : { MskEd_ProxContato, MskEd_DataIni, MskEd_DataTermino })
        data->OnExit = [](QObject *Sender) { TPN_Interface::ExitDateValid(Sender); };
    for (TPNButtonEdit *campo : { BtnEd_Cliente, BtnEd_Vendedor, DBBtnEd_Empresa, DBBtnEd_Cliente })
        campo->OnButtonClick
            = [this, campo](QObject *) { ExecutarProtegido(this, [&] { PesquisarCodigo(campo); }); };
}

void TfCad_Acompanhamento::PesquisarCodigo(TPNButtonEdit *pCampo)
{
    int escolhido = 0;
    if (pCampo == BtnEd_Cliente || pCampo == DBBtnEd_Cliente)
        escolhido = TPN_Consulta::Cliente(QString());
    else if (pCampo == BtnEd_Vendedor)
        escolhido = TPN_Consulta::VendedorInterno();
    else
        escolhido = TPN_Consulta::Empresa(QString());
    TTelaToken::EscreverEscolha(this, pCampo, escolhido);
}

void TfCad_Acompanhamento::LigarAcoes()
{
    TPN_Botao::LigarClique(Btn_TotalRegistros, this, [this] { ContarRegistros(); });
    TPN_Botao::LigarClique(Btn_Acompanhar, this, [this] { Acompanhar(); });
    TPN_Botao::LigarClique(Btn_Finalizar, this, [this] { Finalizar(); });
    BtnEd_Usuario->OnButtonClick = [this](QObject *) {
        ExecutarProtegido(this, [this] {
            const int usuario = TPN_Consulta::UsuarioFuncionario(QString());
            if (usuario != 0)
                BtnEd_Usuario->setText(QString::number(usuario));
            TPN_Interface::SetFocus(BtnEd_Usuario);
        });
    };
    BtnEd_Usuario->OnExit = [this](QObject *) {
        TTelaToken::NomeDoCodigo(BtnEd_Usuario, Lbl_Usuario, u"SYS_USUARIO"_s, u"NOME"_s, QString());
    };
    Grd_Usuarios->OnKeyDown = [this](QObject *, quint16 &Key, Qt::KeyboardModifiers) {
        if (Key == VK_DELETE) {
            Key = 0;
            ExecutarProtegido(this, [this] { ExcluirResponsavel(); });
        }
    };
    connect(Grd_Acompanhamentos, &QAbstractItemView::doubleClicked, this, [this] {
        const TField &suporte = FConsultaItem->DtSet()->FieldByName(u"FK_SUPORTE"_s);
        if (!suporte.IsNull())
            ExecutarProtegido(
                this, [&] { TCns_HistoricoNovoSuporteShowModal::ExecuteByID(suporte.AsInteger()); });
    });
    connect(Grd_Historico, &QAbstractItemView::doubleClicked, this, [this] {
        ExecutarProtegido(this, [this] {
            TFCns_SuporteHistorico historico;
            historico.LoadHistorico(FConsultaHistorico->DtSet()->FieldByName(u"ID"_s).AsInteger());
            historico.ShowModal();
        });
    });
}

// ---- loading and state ------------------------------------------------------------------------

void TfCad_Acompanhamento::CarregaDados(int pID)
{
    FCadastro->LoadFromDBChildrens({ Variant(pID) });
    FConsultaHistorico->Fechar(true);
    FConsultaItem->Fechar(true);
    MnBtn_Flag->setText(u"Nenhum"_s);
    Mult_Tags->Clear();
    if (pID == 0)
        return;
    const TField &cliente = *FCadastro->Campo(u"FK_CLIENTE"_s);
    if (!cliente.IsNull()) {
        FConsultaHistorico->EmpresaID = cliente.AsInteger();
        FConsultaHistorico->SuporteTipo = TSuporteTipo::SupTp_Suporte;
        FConsultaHistorico->Abrir();
    }
    FConsultaItem->AcompanhamentoID = pID;
    FConsultaItem->Abrir();
    MnBtn_Flag->setText(FCadastro->Campo(u"FLAG_IMPACTO"_s)->DisplayText());
    QString tags = FCadastro->Campo(u"TAG"_s)->AsString();
    if (tags.endsWith(u'|'))
        tags.chop(1);
    if (!tags.isEmpty())
        for (const QString &tag : tags.split(u'|'))
            AdicionaTag(Variant(tag));
}

void TfCad_Acompanhamento::AdicionaTag(const Variant &pTag)
{
    if (!pTag.IsNullOrEmpty())
        TTagsSuporte::Adicionar(*Mult_Tags, pTag.AsString());
}

void TfCad_Acompanhamento::Carregar(const Variant &pId)
{
    CarregaDados(pId.IsNullOrEmpty() ? 0 : pId.AsInteger());
}

void TfCad_Acompanhamento::HabilitaForm(bool pEditando)
{
    ModoEdicao(pEditando);
}

void TfCad_Acompanhamento::AoMudarModo(bool pEditando)
{
    for (QWidget *acao : std::initializer_list<QWidget *> { Btn_Acompanhar, Btn_Finalizar, MnBtn_Flag })
        acao->setEnabled(!pEditando);
    BtnEd_Usuario->setEnabled(pEditando);
    Mult_Tags->SetEnabled(pEditando);
    DBBtnEd_Vendedor->setEnabled(false);
}

bool TfCad_Acompanhamento::Carregado() const
{
    return !FCadastro->DtSet()->IsEmpty();
}

int TfCad_Acompanhamento::Status() const
{
    const TField &status = *FCadastro->Campo(u"STATUS"_s);
    return status.IsNull() ? -1 : status.AsInteger();
}

void TfCad_Acompanhamento::ExigirPermissao() const
{
    if (!TPN_ControleUsuario::Permissao(kModuloCadastro, T_ModulosSistema::Modulos()))
        throw TExceptionValidacao(kSemPermissao);
}

bool TfCad_Acompanhamento::PodeAlterar()
{
    if (!ConsultaTemLinha())
        return false;
    try {
        CarregaDados(IdDaConsulta().AsInteger());
        ExigirPermissao();
        const int status = Status();
        if (status == int(TAcompanhamentoStatus::AcmpSt_EmAcompanhamento)
            || status == int(TAcompanhamentoStatus::AcmpSt_Finalizado))
            throw TExceptionValidacao(u"Nao e possivel alterar/excluir um registro  que já esteja "
                                      "\"FINALIZADO\"/ \"EM ACOMPANHAMENTO\""_s);
    } catch (const Exception &E) {
        TPN_Mensagem::Aviso(MensagemDaCausa(E), this);
        return false;
    }
    return true;
}

// ---- record steps -----------------------------------------------------------------------------

void TfCad_Acompanhamento::AntesDeIncluir()
{
    FConsultaItem->Fechar(true);
    ExigirPermissao();
    Mult_Tags->Clear();
    FConsultaHistorico->Fechar(true);
}

void TfCad_Acompanhamento::AntesDeEditar()
{
    if (!PodeAlterar())
        throw EAbort(QString());
}

void TfCad_Acompanhamento::AntesDeExcluir()
{
    if (!PodeAlterar())
        throw EAbort(QString());
}

// With no chip left the follow-up keeps the tags it had, as the ticket editor does.
void TfCad_Acompanhamento::ValidarGravacao()
{
    if (Mult_Tags->Count() > 0)
        FCadastro->Campo(u"TAG"_s)->SetAsString(TTagsSuporte::Texto(*Mult_Tags));
    FCadastro->ValidarData();
}

void TfCad_Acompanhamento::CopiarFiltros()
{
    if (Preenchido(Ed_Codigo))
        FConsulta->ID = Codigo(Ed_Codigo);
    if (Preenchido(Ed_Assunto))
        FConsulta->Assunto = Ed_Assunto->text().trimmed();
    if (Preenchido(BtnEd_Cliente))
        FConsulta->Cliente = Codigo(BtnEd_Cliente);
    if (Preenchido(BtnEd_Vendedor))
        FConsulta->Vendedor = Codigo(BtnEd_Vendedor);
    if (CmbBox_Status->currentIndex() < CmbBox_Status->count() - 1)
        FConsulta->Status = CmbBox_Status->currentIndex();
    FConsulta->DataIni = DataDigitada(MskEd_DataIni);
    FConsulta->DataTermino = DataDigitada(MskEd_DataTermino);
    FConsulta->ProxContato = DataDigitada(MskEd_ProxContato);
}

void TfCad_Acompanhamento::FiltrarPorId(const Variant &pId)
{
    FConsulta->ID = pId.AsInteger();
}

void TfCad_Acompanhamento::LimparFiltros()
{
    for (QLineEdit *edit : std::initializer_list<QLineEdit *> { Ed_Codigo, Ed_Assunto, BtnEd_Cliente,
             BtnEd_Vendedor, MskEd_ProxContato, MskEd_DataIni, MskEd_DataTermino })
        edit->clear();
    Lbl_Cliente->clear();
    Lbl_Vendedor->clear();
    CmbBox_Status->setCurrentIndex(CmbBox_Status->count() - 1);
    Btn_TotalRegistros->setText(kTotalRegistros);
}

// The list's own statement once more, on a cursor of its own in a transaction of its own, so
// that the grid keeps its place.
void TfCad_Acompanhamento::ContarRegistros()
{
    const QString comando = FConsulta->Comando();
    int total = 0;
    if (!comando.trimmed().isEmpty()) {
        std::unique_ptr<TAbsTransaction> transacao(TBaseDadosPadrao::BD()->GetNewAbsTransaction());
        std::unique_ptr<TAbsQuery> contagem(transacao->GetNewAbsQuery());
        transacao->StartTransaction();
        const auto desfazer = qScopeGuard([&] { transacao->Rollback(); });
        contagem->SetUniDirectional(true);
        contagem->SQL().SetText(comando);
        for (contagem->Open(); !contagem->Eof(); contagem->Next())
            ++total;
        contagem->Close();
    }
    Btn_TotalRegistros->setText(kTotalRegistros + u": "_s + QString::number(total));
}

// ---- entry points -----------------------------------------------------------------------------

void TfCad_Acompanhamento::PesquisaPendente()
{
    Consulta().Fechar();
    FConsulta->Status = int(TAcompanhamentoStatusVirtual::TAcmpStVrt_Hoje);
    AbrirComTitulos();
}

void TfCad_Acompanhamento::PesquisaPorID(int pCodigo)
{
    MostrarRegistro(Variant(pCodigo));
}

// ---- actions ----------------------------------------------------------------------------------

void TfCad_Acompanhamento::GravarAlteracao(const std::function<void()> &pAlterar)
{
    FCadastro->Editar();
    try {
        pAlterar();
        FCadastro->Gravar();
        FCadastro->SendToDB();
    } catch (...) {
        FCadastro->Cancelar();
        throw;
    }
}

void TfCad_Acompanhamento::VerificarTecnico() const
{
    const Variant tecnico = TTecnicoSuporte::Tecnico(nullptr);
    if (tecnico.IsNull())
        throw TExceptionErroInterno(u"Usuário não cadastrado como técnico!"_s);
    const QList<Variant> integrante
        = TBaseDadosPadrao::BD()->GetLookup(tecnico, u"FK_CADASTRO"_s, u"SUPORTE_DEPTO_INTEGRANTE"_s,
            QStringList { u"GRAU"_s, u"FK_SUPORTE_DEPARTAMENTO"_s }, QString(), nullptr, false);
    if (integrante.value(0).IsNullOrEmpty())
        throw TExceptionErroInterno(u"Técnico não possui um grau específico!"_s);
    if (integrante.value(1).IsNullOrEmpty() || integrante.value(1).AsInteger() == 0)
        throw TExceptionErroInterno(u"Técnico não cadastrado em um departamento!"_s);
}

void TfCad_Acompanhamento::Acompanhar()
{
    if (!Carregado())
        return;
    const auto fim = qScopeGuard([this] {
        CarregaDados(0);
        Consulta().Fechar();
        HabilitaForm(false);
    });
    VerificarTecnico();
    const int statusAnterior = Status();
    if (statusAnterior == int(TAcompanhamentoStatus::AcmpSt_EmAcompanhamento)
        || statusAnterior == int(TAcompanhamentoStatus::AcmpSt_Finalizado))
        throw TExceptionValidacao(
            u"Não é possível acompanhar um registro \"FINALIZADO\" / \"EM ACOMPANHAMENTO\""_s);
    const TField &proxima = *FCadastro->Campo(u"PROXIMA_DATA"_s);
    const TField &termino = *FCadastro->Campo(u"DATA_FIM"_s);
    if (!termino.IsNull() && termino.AsDateTime() != 0 && !proxima.IsNull()
        && proxima.AsDateTime() > termino.AsDateTime()
        && TPN_Mensagem::Confirmacao(u"A data do Próximo Contato é maior que a Data de Termino, deseja "
                                     "finalizar o acompanhamento?"_s)) {
        GravarAlteracao([this] { FCadastro->Campo(u"STATUS"_s)->SetAsInteger(2); });
        TPN_Mensagem::Aviso(u"Acompanhamento finalizado!"_s, this);
        return;
    }
    // The desk's own check of the technician, before anything is stored that only a ticket
    // would complete.
    std::unique_ptr<TCad_NovoSuporte> suporte(TBaseSistema::Create<TCad_NovoSuporte>(nullptr));
    suporte->CadSuporteBloqueado();
    suporte.reset();
    GravarAlteracao([this] {
        FCadastro->Campo(u"STATUS"_s)->SetAsInteger(int(TAcompanhamentoStatus::AcmpSt_EmAcompanhamento));
        FItem->Incluir();
        FItem->Gravar();
    });
    FItem->DtSet()->Last();
    const int item = FItem->Campo(u"ID"_s)->AsInteger();
    try {
        T_NovoSuporteMultiplo::IniciarAcompanhamento(
            FCadastro->Campo(u"FK_CLIENTE"_s)->AsInteger(), item, FCadastro->Campo(u"TAG"_s)->AsVariant());
    } catch (...) {
        FCadastro->DesfazerContato(item, statusAnterior);
        throw;
    }
}

void TfCad_Acompanhamento::Finalizar()
{
    ExigirPermissao();
    if (!Carregado()
        || !TPN_Mensagem::Confirmacao(u"Deseja realmente finalizar o Acompanhamento desse cliente?"_s))
        return;
    if (Status() == int(TAcompanhamentoStatus::AcmpSt_Finalizado))
        throw TExceptionValidacao(u"Não é possível finalizar um registro \"FINALIZADO\""_s);
    GravarAlteracao([this] {
        FCadastro->Campo(u"STATUS"_s)->SetAsInteger(int(TAcompanhamentoStatus::AcmpSt_Finalizado));
    });
    TPN_Mensagem::Aviso(u"Acompanhamento finalizado com sucesso!"_s, this);
    const int id = FCadastro->Campo(u"ID"_s)->AsInteger();
    Consulta().Fechar();
    CarregaDados(id);
}

void TfCad_Acompanhamento::SetFlag(int pFlag)
{
    if (!Carregado())
        return;
    const int status = Status();
    if (status == int(TAcompanhamentoStatus::AcmpSt_EmAcompanhamento)
        || status == int(TAcompanhamentoStatus::AcmpSt_Finalizado))
        throw TExceptionValidacao(
            u"Não é possível alterar a flag de um registro \"FINALIZADO\" / \"EM ACOMPANHAMENTO\""_s);
    GravarAlteracao([this, pFlag] { FCadastro->Campo(u"FLAG_IMPACTO"_s)->SetAsInteger(pFlag); });
    const int id = FCadastro->Campo(u"ID"_s)->AsInteger();
    Consulta().Fechar();
    CarregaDados(id);
}

void TfCad_Acompanhamento::AdicionarResponsavel()
{
    const int usuario = Codigo(BtnEd_Usuario);
    const auto recusar = [this](const QString &pMensagem) {
        Lbl_Usuario->clear();
        BtnEd_Usuario->clear();
        TPN_Interface::SetFocus(BtnEd_Usuario);
        throw TExceptionValidacao(pMensagem);
    };
    if (TBaseDadosPadrao::BD()
            ->GetLookup(Variant(usuario), u"ID"_s, u"SYS_USUARIO"_s, u"ID"_s, QString(), nullptr, false)
            .IsNullOrEmpty())
        recusar(u"Usuário não encontrado!"_s);
    TDataSet &responsaveis = *FUsuario->DtSet();
    for (responsaveis.First(); !responsaveis.Eof(); responsaveis.Next())
        if (responsaveis.FieldByName(u"FK_USUARIO"_s).AsInteger() == usuario)
            recusar(u"Usuário já cadastrado no acompanhamento!"_s);
    FUsuario->Incluir();
    FUsuario->Campo(u"FK_USUARIO"_s)->SetAsInteger(usuario);
    FUsuario->Gravar();
    Lbl_Usuario->clear();
    BtnEd_Usuario->clear();
    TPN_Interface::SetFocus(BtnEd_Usuario);
}

void TfCad_Acompanhamento::ExcluirResponsavel()
{
    if (FCadastro->EmEdicao() && !FUsuario->DtSet()->IsEmpty())
        FUsuario->Excluir();
}

// ---- keys -------------------------------------------------------------------------------------

// Only buttons enabled at that moment act, which keeps the browse and edit states apart.
bool TfCad_Acompanhamento::TeclaDoResponsavel(quint16 &Key)
{
    if (!BtnEd_Usuario->hasFocus())
        return false;
    if (Key == VK_RETURN && Preenchido(BtnEd_Usuario)) {
        Key = 0;
        ExecutarProtegido(this, [this] { AdicionarResponsavel(); });
        return true;
    }
    if (Key == VK_DELETE) {
        Key = 0;
        TPN_Interface::SetFocus(Grd_Usuarios);
        return true;
    }
    return false;
}

void TfCad_Acompanhamento::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    // The chip editor takes Enter and F5 itself.
    if ((Key == VK_RETURN || Key == VK_F5) && Mult_Tags->EdPesquisa()->hasFocus())
        return;
    if (TeclaDoResponsavel(Key) || TTelaToken::PesquisarComF5(this, Key))
        return;
    const bool principal = PgCtrl_Cadastro->ActivePageIndex() == PgPrincipal;
    TPNButton *botao = nullptr;
    if (Key == VK_F6 && principal)
        botao = Btn_Acompanhar;
    else if (Key == kTeclaF8 && principal)
        botao = Btn_Finalizar;
    if (botao) {
        Key = 0;
        if (botao->isEnabled())
            botao->click();
        return;
    }
    TfCadastroPadrao::FormKeyDown(Sender, Key, Shift);
}
