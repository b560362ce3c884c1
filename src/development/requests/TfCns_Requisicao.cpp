#include "development/requests/TfCns_Requisicao.h"

#include "core/Rtl_DateTime.h"
#include "core/TColorTypes.h"
#include "core/TExceptions.h"
#include "core/TRequisicaoStatus.h"
#include "customers/tokens/TTelaToken.h"
#include "data/TAbsDataBase.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TDataSet.h"
#include "data/dataset/TField.h"
#include "development/requests/TCns_Requisicao.h"
#include "development/requests/TCns_RequisicaoTeste.h"
#include "development/requests/TFiltrosRequisicao.h"
#include "development/tasks/TListaPaineis.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "lookup/catalogue/TPN_ConsultaEspecifica.h"
#include "reports/TCaixasConsulta.h"
#include "ui_vcl/grids/TGradeLista.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "ui_vcl/toolkit/TPN_Layout.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"

#include <QFormLayout>
#include <QShowEvent>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfCns_Requisicao> fCns_Requisicao;

namespace {

const QString kMascaraData = u"!99/99/9999;1; "_s;

// The kind combo: "Genérico", "Específico", then "Todos", which filters nothing.
constexpr int kTipoTodos = 2;

struct TCorStatus {
    QString Legenda;
    TColor Cor;
};

const QList<TCorStatus> &CoresStatus()
{
    static const QList<TCorStatus> cores {
        { u"Em Desenvolvimento"_s, 0xFFFFFF },
        { u"Em Teste"_s, clSkyBlue },
        { u"Erro no Teste"_s, 9803263 },
        { u"Reavaliado Apos Teste"_s, 8454143 },
        { u"Teste Finalizado"_s, clMoneyGreen },
        { u"Manual Confeccionado"_s, clMoneyGreen },
        { u"Erro Contestado"_s, 5876991 },
        { u"Teste Iniciado"_s, 16777130 },
    };
    return cores;
}

int Codigo(const TPNEdit *pEdit)
{
    bool numero = false;
    const int codigo = pEdit->text().trimmed().toInt(&numero);
    return numero ? codigo : 0;
}

} // namespace

QColor TfCns_Requisicao::CorStatus(int pStatus)
{
    if (pStatus < 0 || pStatus >= CoresStatus().size())
        return {};
    return ColorToQColor(CoresStatus()[pStatus].Cor);
}

QString TfCns_Requisicao::RotuloProblema(const QString &pProblema)
{
    QString texto = pProblema.left(80);
    texto.remove(u'\r');
    texto.remove(u'\n');
    return texto.trimmed();
}

TfCns_Requisicao::TfCns_Requisicao(QWidget *pParent)
    : TPNForm(pParent)
{
    setObjectName(u"fCns_Requisicao"_s);
    SetCaption(u"Consulta Requisição"_s);
    SetFormStyle(TFormStyle::fsMDIChild);
    SetKeyPreview(true);
    resize(1000, 640);
    FConsulta = TBasePesquisa::Create<TCns_Requisicao>(this);
    FConsulta->Modo = TModoRequisicao::Geral;
    FConsultaTeste = TBasePesquisa::Create<TCns_RequisicaoTeste>(this);
    Montagem();
    LigarCampos();
    Btn_LimparPesquisaClick();
    fCns_Requisicao = this;
}

TfCns_Requisicao::~TfCns_Requisicao() = default;

void TfCns_Requisicao::Montagem()
{
    // A code and its description share one cell (TFiltrosRequisicao::Codigo), so that the
    // description, and the record link at the end of its text, stand right after the code and the
    // grid's spare width goes past them; a field alone in its row keeps its own width.
    using TFiltrosRequisicao::Codigo;
    const auto sozinho = [](TItem pItem) { return Linha { std::move(pItem), Estica() }; };
    const auto data = [](TPNMaskEdit *&pData, const QString &pNome) {
        return Kit(pData, pNome).Com([](TPNMaskEdit &pEdit) {
            pEdit.AplicarMascara(kMascaraData);
            pEdit.setFixedWidth(90);
        });
    };
    QStringList status = TRequisicaoStatus::Textos();
    status << u"Todos"_s;
    QList<TGradeLista::TCor> legenda;
    for (const TCorStatus &cor : CoresStatus())
        legenda.push_back({ ColorToQColor(cor.Cor), cor.Legenda });
    Montar(this,
        Coluna {
            Kit(PgCtrl_Principal, u"PgCtrl_Principal"_s)
                .Paginas({
                    Pagina(TbSht_Pesquisar, u"TbSht_Pesquisar"_s, u"Pesquisar"_s,
                        Coluna {
                            Grade {
                                { u"ID"_s,
                                    Linha { TFiltrosRequisicao::Identificador(Ed_ID, u"Ed_ID"_s),
                                        Kit(Lbl_Rqt, u"Lbl_Rqt"_s).Fator(1) } },
                                { u"Programador"_s,
                                    Codigo(BtnEd_Programador, u"BtnEd_Programador"_s, Lbl_Programador,
                                        u"Lbl_Programador"_s) },
                                { u"Empresa"_s,
                                    Codigo(
                                        BtnEd_Empresa, u"BtnEd_Empresa"_s, Lbl_Empresa, u"Lbl_Empresa"_s) },
                                { u"Versão"_s,
                                    Codigo(BtnEd_Versao, u"BtnEd_Versao"_s, Lbl_Versao, u"Lbl_Versao"_s) },
                                { u"Sistema"_s,
                                    Codigo(
                                        BtnEd_Sistema, u"BtnEd_Sistema"_s, Lbl_Sistema, u"Lbl_Sistema"_s) },
                                { u"Analise/Problema"_s, Kit(Ed_Analise, u"Ed_Analise"_s) },
                                { u"Tipo Sistema"_s,
                                    sozinho(Kit(CmbBox_TipoSistema, u"CmbBox_TipoSistema"_s)
                                                .Itens({ u"Genérico"_s, u"Específico"_s, u"Todos"_s })) },
                                { u"Início Prog."_s, sozinho(data(MaskEd_DataIni, u"MaskEd_DataIni"_s)) },
                                { u"Fim Prog."_s, sozinho(data(MaskEd_DataFim, u"MaskEd_DataFim"_s)) },
                                { u"Status"_s,
                                    sozinho(Kit(CmbBox_Status, u"CmbBox_Status"_s).Itens(status)) },
                            },
                            Linha {
                                Kit(BtBtn_Pesquisar, u"BtBtn_Pesquisar"_s).Texto(u"Pesquisar"_s),
                                Kit(Btn_LimparPesquisa, u"Btn_LimparPesquisa"_s)
                                    .Texto(u"Limpar Pesquisa [F4]"_s),
                                Estica(),
                            },
                            Kit(DBGrd_Consulta, u"DBGrd_Consulta"_s).Fator(1),
                            TGradeLista::Legenda(legenda),
                        }),
                    Pagina(TbSht_Dados, u"TbSht_Dados"_s, u"Dados"_s,
                        Coluna {
                            Formulario {
                                { u"ID"_s, Kit<TPNLabel>(u"DBLbl_ID"_s) },
                                { u"Programador"_s, Kit<TPNLabel>(u"DBLbl_Programador"_s) },
                                { u"Empresa"_s, Kit<TPNLabel>(u"DBLbl_Empresa"_s) },
                                { u"Versão"_s, Kit<TPNLabel>(u"DBLbl_Versao"_s) },
                                { u"Sistema"_s, Kit<TPNLabel>(u"DBLbl_Sistema"_s) },
                                { u"Status"_s, Kit<TPNLabel>(u"DBLbl_Status"_s) },
                                { u"Início Prog."_s, Kit<TPNLabel>(u"DBLbl_DataIni"_s) },
                                { u"Fim Prog."_s, Kit<TPNLabel>(u"DBLbl_DataFim"_s) },
                                { u"Tipo "_s, Kit<TPNLabel>(u"DBLbl_Tipo"_s) },
                            },
                            u"Analise/Problema"_s,
                            Kit(DBMm_Problema, u"DBMm_Problema"_s)
                                .Com([](TPNMemo &pMemo) { pMemo.setReadOnly(true); })
                                .Fator(1),
                            Kit(CtrlGd_Teste, u"CtrlGd_Teste"_s).Fator(2),
                        }),
                }) });
}

void TfCns_Requisicao::LigarCampos()
{
    TGradeLista::SoLeitura(*DBGrd_Consulta);
    TGradeLista::LigarColunas(DBGrd_Consulta, FConsulta->DataSource(),
        { { u"ID"_s, u"ID"_s, 70 }, { u"LKP_PROGRAMADOR"_s, u"Programador"_s, 140 },
            { u"LKP_CADASTRO"_s, u"Empresa"_s, 220 }, { u"LKP_DESCRICAO_VERSAO"_s, u"Versão"_s, 90 },
            { u"STATUS"_s, u"Status"_s, 150 }, { u"DATA_INICIO"_s, u"Inicio Programação"_s, 130 },
            { u"DATA_FIM"_s, u"Fim Programação"_s, 130 }, { u"TIPO"_s, u"Tipo"_s, 90 } });
    TPN_Interface::SetDrawColumnCell(
        DBGrd_Consulta, [this](QObject *, QStyleOptionViewItem &Option, const QModelIndex &Index) {
            bool numero = false;
            const int status = TGradeLista::ValorDaLinha(DBGrd_Consulta, Index, u"STATUS"_s).toInt(&numero);
            if (const QColor cor = CorStatus(status); numero && cor.isValid())
                TGradeLista::Pintar(Option, cor);
        });
    const std::pair<const char *, const char *> dados[]
        = { { "DBLbl_ID", "ID" }, { "DBLbl_Programador", "LKP_PROGRAMADOR" },
              { "DBLbl_Empresa", "LKP_CADASTRO" }, { "DBLbl_Versao", "LKP_DESCRICAO_VERSAO" },
              { "DBLbl_Sistema", "LKP_DESCRICAO_SISTEMA" }, { "DBLbl_Status", "STATUS" },
              { "DBLbl_DataIni", "DATA_INICIO" }, { "DBLbl_DataFim", "DATA_FIM" }, { "DBLbl_Tipo", "TIPO" } };
    for (const auto &[rotulo, campo] : dados)
        TPN_Interface::SetField(FConsulta->DataSource(), { QString::fromLatin1(campo) },
            findChild<TPNLabel *>(QString::fromLatin1(rotulo)));

    FCaixas = new TCaixasConsulta(this);
    FCaixas->setParent(this);
    using TCaixa = TCaixasConsulta::TDescricao;
    FCaixas->Registrar(
        BtnEd_Programador, Lbl_Programador,
        [] { return TPN_ConsultaEspecifica::FuncionarioCargo(u"CADFU.TIPO = 2 and USU.STATUS = 0"_s); },
        TCaixa { u"SYS_USUARIO"_s, u"ID"_s, u"NOME"_s, QString() });
    FCaixas->Registrar(
        BtnEd_Empresa, Lbl_Empresa, [] { return TPN_Consulta::Cliente(QString(), true); },
        TCaixa { u"CADASTRO"_s, u"ID"_s, u"FANTASIA"_s, u"CHK_CLIENTE ='S'"_s });
    FCaixas->Registrar(
        BtnEd_Versao, Lbl_Versao, [] { return TPN_ConsultaEspecifica::Versao(QString(), QString()); },
        TCaixa { u"VERSAO"_s, u"ID"_s, u"DESCRICAO"_s, QString() });
    FCaixas->Registrar(
        BtnEd_Sistema, Lbl_Sistema, [] { return TPN_Consulta::Sistema(); },
        TCaixa { u"SISTEMA"_s, u"ID"_s, u"DESCRICAO"_s, QString() });
    using enum TRelDinamicoTipoLkp;
    TPN_Interface::setLink(Lbl_Programador, BtnEd_Programador, RelDinTpLkp_Usuario);
    TPN_Interface::setLink(Lbl_Empresa, BtnEd_Empresa, RelDinTpLkp_Cliente);
    TPN_Interface::setLink(Lbl_Versao, BtnEd_Versao, RelDinTpLkp_Versao);
    TPN_Interface::setLink(Lbl_Sistema, BtnEd_Sistema, RelDinTpLkp_Sistema);

    Ed_ID->OnExit = [this](QObject *) { ExecutarProtegido(this, [this] { Ed_IDExit(); }); };
    Ed_ID->OnButtonClick = [this](QObject *) { ExecutarProtegido(this, [this] { EscolherRequisicao(); }); };
    TPN_Botao::LigarClique(BtBtn_Pesquisar, this, [this] { BtBtn_PesquisarClick(); });
    TPN_Botao::LigarClique(Btn_LimparPesquisa, this, [this] { Btn_LimparPesquisaClick(); });
    connect(DBGrd_Consulta, &QAbstractItemView::doubleClicked, this,
        [this] { PgCtrl_Principal->setCurrentWidget(TbSht_Dados); });
    connect(PgCtrl_Principal, &QTabWidget::currentChanged, this,
        [this] { ExecutarProtegido(this, [this] { MostrarTestes(); }); });
    // F4 presses "Limpar Pesquisa [F4]"; the other keys as on every screen.
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        ExecutarProtegido(this, [&] {
            if (Key == TPNTeclado::VK_F5 && focusWidget() == Ed_ID) {
                Key = 0;
                EscolherRequisicao();
                return;
            }
            TPN_Interface::KeyDown(
                Sender, Key, Shift, nullptr, nullptr, nullptr, nullptr, nullptr, Btn_LimparPesquisa);
        });
    };
}

void TfCns_Requisicao::showEvent(QShowEvent *pEvento)
{
    TPNForm::showEvent(pEvento);
    if (pEvento->spontaneous())
        return;
    TPN_Interface::SetupInterface(this);
    PgCtrl_Principal->setCurrentWidget(TbSht_Pesquisar);
    DBMm_Problema->setEnabled(false);
}

void TfCns_Requisicao::Ed_IDExit()
{
    Lbl_Rqt->clear();
    const int id = Codigo(Ed_ID);
    if (id == 0)
        return;
    // A request without problem text is still a request: only a missing row empties the box.
    const Variant problema = TBaseDadosPadrao::BD()->GetLookup(Variant(id), u"ID"_s, u"REQUISICAO"_s,
        u"coalesce(cast((substring(PROBLEMA from 1 for 80)) as varchar(80)), '')"_s, QString(), nullptr, false);
    if (problema.IsNull()) {
        Ed_ID->clear();
        return;
    }
    Lbl_Rqt->setText(RotuloProblema(problema.AsString()));
}

void TfCns_Requisicao::EscolherRequisicao()
{
    const int escolhida = TPN_ConsultaEspecifica::Requisicao(QString());
    // Leaving the box shows the request's text; a box without the focus is not left.
    const bool comFoco = Ed_ID->hasFocus();
    TTelaToken::EscreverEscolha(this, Ed_ID, escolhida);
    if (escolhida != 0 && !comFoco)
        Ed_IDExit();
}

double TfCns_Requisicao::Data(const TPNMaskEdit *pData, const QString &pCampo)
{
    const QString texto = pData->TextoMascarado();
    if (texto.trimmed() == u"/  /"_s || texto.trimmed().isEmpty())
        return 0;
    TDateTime dia = 0;
    if (!Rtl::TryStrToDate(texto, dia))
        throw TExceptionValidacao(u"Data inválida em \"%1\": %2"_s.arg(pCampo, texto.trimmed()));
    return dia;
}

void TfCns_Requisicao::BtBtn_PesquisarClick()
{
    // Both days are read before any filter is set, so a wrong one leaves the list as it was.
    const TDateTime inicio = Data(MaskEd_DataIni, u"Início Prog."_s);
    const TDateTime fim = Data(MaskEd_DataFim, u"Fim Prog."_s);
    FConsulta->ID = Codigo(Ed_ID);
    FConsulta->Programador = TCaixasConsulta::Chave(BtnEd_Programador);
    FConsulta->Empresa = TCaixasConsulta::Chave(BtnEd_Empresa);
    FConsulta->Versao = TCaixasConsulta::Chave(BtnEd_Versao);
    FConsulta->Sistema = TCaixasConsulta::Chave(BtnEd_Sistema);
    FConsulta->Analise = Ed_Analise->text().trimmed().toUpper();
    if (CmbBox_TipoSistema->currentIndex() >= 0 && CmbBox_TipoSistema->currentIndex() < kTipoTodos)
        FConsulta->Tipo = CmbBox_TipoSistema->currentIndex();
    FConsulta->DataIni = inicio;
    FConsulta->DataFim = fim;
    const int status = CmbBox_Status->currentIndex();
    if (status >= 0 && status < TRequisicaoStatus::Textos().size()) {
        FConsulta->StatusFiltrar = true;
        FConsulta->Status = status;
    }
    FConsulta->Abrir();
}

void TfCns_Requisicao::Btn_LimparPesquisaClick()
{
    for (TPNEdit *edit : std::initializer_list<TPNEdit *> { Ed_ID, Ed_Analise })
        edit->clear();
    Lbl_Rqt->clear();
    FCaixas->Limpar();
    CmbBox_Status->setCurrentIndex(CmbBox_Status->count() - 1);
    CmbBox_TipoSistema->setCurrentIndex(kTipoTodos);
    for (TPNMaskEdit *data : { MaskEd_DataIni, MaskEd_DataFim }) {
        data->clear();
        data->AplicarMascara(kMascaraData);
    }
    FConsulta->Fechar(true);
}

void TfCns_Requisicao::MostrarTestes()
{
    const TDataSet *lista = FConsulta->DtSet();
    const bool temLinha = lista->Active() && !lista->IsEmpty();
    if (temLinha) {
        DBMm_Problema->setEnabled(true);
        DBMm_Problema->setReadOnly(true);
    }
    DBMm_Problema->setPlainText(temLinha ? lista->FieldByName(u"OBSERVACAO"_s).AsString() : QString());
    // Without a request every run of the house would match: none is shown.
    FConsultaTeste->Fechar(true);
    if (temLinha) {
        FConsultaTeste->RequisicaoID = lista->FieldByName(u"ID"_s).AsInteger();
        FConsultaTeste->Abrir();
    }
    MostrarLinhas(*CtrlGd_Teste, *FConsultaTeste->DtSet(), u"Pn_Teste"_s,
        [](TPNPanel &pPainel, QFormLayout &pCampos, const TDataSet &pLinha) {
            pCampos.addRow(u"Inicio Teste"_s, RotuloDoCampo(pPainel, pLinha, u"DATA_INICIO"_s));
            pCampos.addRow(u"Fim Teste"_s, RotuloDoCampo(pPainel, pLinha, u"DATA_FIM"_s));
            pCampos.addRow(u"Testado por"_s, RotuloDoCampo(pPainel, pLinha, u"LKP_USUARIO"_s));
            pCampos.addRow(u"Status"_s, RotuloDoCampo(pPainel, pLinha, u"STATUS"_s));
            auto *memo = new TPNMemo(&pPainel);
            memo->setObjectName(u"DBMm_Observacao"_s);
            memo->setEnabled(false);
            memo->setPlainText(pLinha.FieldByName(u"OBSERVACAO"_s).AsString());
            memo->setFixedHeight(60);
            pCampos.addRow(memo);
        });
}
