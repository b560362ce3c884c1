#include "support/desk/TfCad_NovoSuporte.h"

#include "access/TPN_Mensagem.h"
#include "config/TSysCfgNorvia.h"
#include "config/TSysCfgNorviaGlobals.h"
#include "core/Rtl_DateTime.h"
#include "core/Rtl_Format.h"
#include "core/TExceptions.h"
#include "core/TPN_Threads.h"
#include "core/TTipoComum.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TField.h"
#include "support/desk/TCns_NovoSuporteListaEspera.h"
#include "support/desk/TFCad_NovoSuporteCliente.h"
#include "support/desk/TOpcoesSuporte.h"
#include "support/desk/T_NovoSuporteMultiplo.h"
#include "support/desk/TfCadNovoSuporteCatalogo.h"
#include "support/desk/TfCad_NovoSuporteMultiplo.h"
#include "support/desk/TfOtr_NovoSuporteAtendimentos.h"
#include "support/setup/TTextosSuporte.h"
#include "support/tickets/TCns_NovoSuporteUnico.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "ui_vcl/toolkit/TPN_Layout.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNMainForm.h"
#include "widgets/TPNTeclado.h"

#include <QDate>
#include <QHBoxLayout>
#include <QMenu>
#include <QStyledItemDelegate>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;
using namespace TPNTeclado;

QPointer<TfCad_NovoSuporte> fCad_NovoSuporte;
QPointer<TFCad_NovoSuporteExterno> fCad_NovoSuporteExterno;
QPointer<TFCad_NovoSuporteInterno> fCad_NovoSuporteInterno;
QPointer<TFCad_NovoTarefaInterna> fCad_NovoTarefaInterna;

namespace {

constexpr int kIntervaloListaEspera = 60000;
constexpr int kEsperaAbrirDaGrade = 1000;

const QString kEmAtendimento = u"  Em Atendimento"_s;
const QString kPausado = u"  Pausado"_s;
const QString kEmEspera = u"  Em Espera"_s;
const QString kSemSolucao = u"  Sem Solução"_s;
const QString kFinalizado = u"  Finalizado"_s;
const QString kRepassado = u" Repassado"_s;

struct TCorLegenda {
    const QString *Texto;
    TColor Cor; // 0x00BBGGRR
};
// In the order of the states they paint, "Repassado" last.
const TCorLegenda kLegendas[] = {
    { &kEmAtendimento, 0xFFFFFF },
    { &kPausado, 0xB9FFFF },
    { &kEmEspera, clSkyBlue },
    { &kSemSolucao, 0x9595FF },
    { &kFinalizado, clMoneyGreen },
    { &kRepassado, 0x379BFF },
};

// The grid's columns.
const QList<TPNGridColuna> kColunas = {
    { u"PROTOCOLO_CONSULTA"_s, u"Protocolo"_s },
    { u"LKP_TIPO_ATENDIMENTO"_s, u"Tipo Atendimento"_s },
    { u"ASSUNTO"_s, u"Assunto"_s },
    { u"FK_EMPRESA"_s, u"ID"_s },
    { u"LKP_EMPRESA"_s, u"Empresa"_s },
    { u"DATA_INICIAL"_s, u"Data/Hora Inicio"_s },
    { u"DATA_FINAL"_s, u"Data/Hora Final"_s },
    { u"STATUS"_s, u"Status"_s },
};

TSysCfgNorviaUsuario &Perfil()
{
    return GSysCfgNorvia().Usuario();
}

// The grade byte reads 255 for a user without a grade.
qint8 GrauDoUsuario()
{
    const auto grau = static_cast<quint8>(Perfil().Grau);
    return grau == kNenhum ? qint8(-1) : qint8(grau);
}

QDate DataDoEdit(const TPNMaskEdit *pEdit)
{
    return QDate::fromString(pEdit->text().trimmed(), u"dd/MM/yyyy"_s);
}

void PintarBotao(TPNButton *pBotao, const QColor &pCor)
{
    QPalette paleta = pBotao->palette();
    paleta.setColor(QPalette::Button, pCor);
    pBotao->setPalette(paleta);
    pBotao->setAutoFillBackground(true);
}

// Paints each row in the colour its state has in the legend.
class TCorDasLinhas : public QStyledItemDelegate {
public:
    TCorDasLinhas(QObject *pDono, std::function<QColor(int)> pCor)
        : QStyledItemDelegate(pDono)
        , FCor(std::move(pCor))
    {
    }

protected:
    void initStyleOption(QStyleOptionViewItem *pOpcao, const QModelIndex &pIndice) const override
    {
        QStyledItemDelegate::initStyleOption(pOpcao, pIndice);
        pOpcao->backgroundBrush = FCor(pIndice.row());
        pOpcao->palette.setColor(QPalette::Text, Qt::black);
    }

private:
    std::function<QColor(int)> FCor;
};

} // namespace

TfCad_NovoSuporte::TfCad_NovoSuporte(QWidget *pParent)
    : TPNForm(pParent)
{
    setObjectName(u"fCad_NovoSuporte"_s);
    SetCaption(u"Atendimento de Suporte"_s);
    SetFormStyle(TFormStyle::fsMDIChild);
    SetKeyPreview(true);
    FSubFormTipo = T_NovoSuporteMultiplo::kBasico;
    FConsulta = TBasePesquisa::Create<TCns_NovoSuporteUsuario>(this);
    FConsultaListaEspera = TBasePesquisa::Create<TCns_NovoSuporteUnico>(this);
    FEmEspera = TBasePesquisa::Create<TCns_NovoSuporteListaEspera>(this);
    FTimerListaEspera = new QTimer(this);
    FTimerListaEspera->setInterval(kIntervaloListaEspera);
    connect(FTimerListaEspera, &QTimer::timeout, this,
        [this] { ExecutarProtegido(this, [this] { VerificarEmEspera(); }); });
    FTimerListaEspera->start();
    Montar();
    Ligar();
    TPN_Interface::SetupInterface(this);
    FormShow();
}

TfCad_NovoSuporte::~TfCad_NovoSuporte() = default;

void TfCad_NovoSuporte::Montar()
{
    auto legenda = [this](const TCorLegenda &pLegenda, int pIndice) -> TItem {
        TLegenda itens;
        const QString nome = u"Legenda"_s + QString::number(pIndice);
        TItem linha = Linha {
            Kit(itens.Cor, u"Shp_"_s + nome).Com([&pLegenda](TPNShape &pCor) {
                pCor.setFixedSize(14, 14);
                pCor.SetBrushColor(pLegenda.Cor);
            }),
            Kit(itens.Texto, u"Lbl_"_s + nome).Texto(*pLegenda.Texto),
        };
        FLegendas.append({ *pLegenda.Texto, itens });
        return linha;
    };
    std::vector<TItem> legendas;
    for (int i = 0; i < int(std::size(kLegendas)); ++i)
        legendas.push_back(legenda(kLegendas[i], i));
    legendas.push_back(Estica());
    TPN_Layout::Montar(this,
        Coluna {
            Linha {
                Kit(Btn_Novo, u"Btn_Novo"_s).Texto(u"Novo [F2]"_s),
                Kit(Btn_Atender, u"Btn_Atender"_s).Texto(u"Atender [F6]"_s),
                Kit(MnBtn_Opcoes, u"MnBtn_Opcoes"_s).Texto(u"Mais Opções"_s),
                Kit(Btn_Editar, u"Btn_Editar"_s).Texto(u"Editar [F3]"_s),
                Kit(Btn_Catalogo, u"Btn_Catalogo"_s).Texto(u"Catálogo Erros"_s),
                Estica(),
            },
            Linha {
                u"Atendimentos"_s,
                u"Período (Inicio)"_s,
                Kit(MskEd_DataIni, u"MskEd_DataIni"_s).Com([](TPNMaskEdit &pEdit) {
                    pEdit.AplicarMascara(u"!99/99/9999;1; "_s);
                }),
                u"à"_s,
                Kit(MskEd_DataFim, u"MskEd_DataFim"_s).Com([](TPNMaskEdit &pEdit) {
                    pEdit.AplicarMascara(u"!99/99/9999;1; "_s);
                }),
                u"Departamento"_s,
                Kit(Lbl_Departamento, u"Lbl_Departamento"_s),
                Kit(Lbl_Grau, u"Lbl_Grau"_s),
                Kit(Btn_AtualizarInfo, u"Btn_AtualizarInfo"_s).Texto(u"Atualizar Info."_s),
                Estica(),
            },
            Kit(DBGrd_Suporte, u"DBGrd_Suporte"_s)
                .Com([](TPNGrid &pGrade) {
                    pGrade.setEditTriggers(QAbstractItemView::NoEditTriggers);
                    pGrade.setSelectionBehavior(QAbstractItemView::SelectRows);
                })
                .Fator(1),
            Kit(Pn_Legenda, u"Pn_Legenda"_s).Conteudo(Linha(std::move(legendas))),
            Linha {
                Estica(),
                u"Tot. Suporte"_s,
                Kit(Lbl_TotSuporte, u"Lbl_TotSuporte"_s).Texto(u"0"_s),
                u"Tot. Minutos"_s,
                Kit(Lbl_TotMinutos, u"Lbl_TotMinutos"_s).Texto(u"0,00"_s),
                u"Méd. Minutos"_s,
                Kit(Lbl_MedMinutos, u"Lbl_MedMinutos"_s).Texto(u"0,00"_s),
            },
        });
    PopMen_Opcoes
        = TOpcoesSuporte::CriarMenu(this, [this](TOpcoesSuporte::TOpcao pOpcao) { MaisOpcoes(int(pOpcao)); });
    MnBtn_Opcoes->setMenu(PopMen_Opcoes);
}

void TfCad_NovoSuporte::Ligar()
{
    TPNGridDataLink *grade = TPNGridDataLink::Ligar(DBGrd_Suporte, FConsulta->DataSource(), {});
    grade->DefinirColunas(kColunas);
    DBGrd_Suporte->setItemDelegate(
        new TCorDasLinhas(DBGrd_Suporte, [this](int pLinha) { return CorDaLinha(pLinha); }));
    TPN_Botao::LigarClique(Btn_Novo, this, [this] { Btn_NovoClick(); });
    TPN_Botao::LigarClique(Btn_Atender, this, [this] { Btn_AtenderClick(); });
    TPN_Botao::LigarClique(Btn_Editar, this, [this] { Btn_EditarClick(); });
    TPN_Botao::LigarClique(Btn_Catalogo, this, [this] { TfCadNovoSuporteCatalogo::Abrir(); });
    TPN_Botao::LigarClique(Btn_AtualizarInfo, this, [this] { AtualizarInfo(); });
    connect(DBGrd_Suporte, &QAbstractItemView::doubleClicked, this, [this] { AbrirDaGrade(); });
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        FormKeyDown(Sender, Key, Shift);
    };
}

// The grade and department of the user's profile and the period from yesterday to today by
// the server's clock; the list stays empty until the first refresh.
void TfCad_NovoSuporte::FormShow()
{
    const qint8 grau = GrauDoUsuario();
    Lbl_Grau->setText(grau < 0 ? u"Sem grau definido!"_s : TTextosSuporte::Graus().value(grau));
    Lbl_Departamento->setText(Perfil().DepartamentoNome);
    const TDateTime agora = TBaseDadosPadrao::BD()->GetDateTime();
    MskEd_DataIni->setText(Rtl::FormatDateTime(u"dd/mm/yyyy"_s, agora - 1));
    MskEd_DataFim->setText(Rtl::FormatDateTime(u"dd/mm/yyyy"_s, agora));
}

void TfCad_NovoSuporte::Configurar(
    const QString &pCaption, TSuporteTipo pTipo, const QString &pJanela, const QStringList &pLegendasOcultas)
{
    SetCaption(pCaption);
    FSuporteTipo = pTipo;
    FSubFormTipo = pJanela;
    Btn_Atender->hide();
    auto *linha = qobject_cast<QBoxLayout *>(Pn_Legenda->layout());
    // "Finalizado" takes the place of "Em Espera", "Repassado" that of "Sem Solução".
    auto mover = [this, linha](const QString &pTexto, const QString &pLugar) {
        QLayoutItem *item = nullptr;
        int lugar = -1;
        for (int i = 0; i < linha->count(); ++i) {
            QLayout *par = linha->itemAt(i)->layout();
            if (par && par->count() == 2) {
                auto *rotulo = qobject_cast<QLabel *>(par->itemAt(1)->widget());
                if (rotulo && rotulo->text() == pTexto)
                    item = linha->itemAt(i);
                if (rotulo && rotulo->text() == pLugar)
                    lugar = i;
            }
        }
        if (!item || lugar < 0)
            return;
        linha->removeItem(item);
        linha->insertItem(lugar, item);
    };
    mover(kFinalizado, kEmEspera);
    mover(kRepassado, kSemSolucao);
    for (const auto &[texto, legenda] : FLegendas) {
        const bool oculta = pLegendasOcultas.contains(texto.trimmed());
        legenda.Cor->setVisible(!oculta);
        legenda.Texto->setVisible(!oculta);
    }
}

TfCad_NovoSuporte *TfCad_NovoSuporte::PrimeiraAberta()
{
    if (TPNMainForm *principal = TPNMainForm::MainForm())
        for (TPNForm *tela : principal->MDIChildren())
            if (auto *mesa = qobject_cast<TfCad_NovoSuporte *>(tela))
                return mesa;
    for (TPNForm *tela : TPNForm::Forms())
        if (auto *mesa = qobject_cast<TfCad_NovoSuporte *>(tela))
            return mesa;
    return nullptr;
}

// ---- list, totals and probe -------------------------------------------------------------------

void TfCad_NovoSuporte::PesquisasContinuas(QObject *)
{
    FConsulta->Fechar(true);
    const QDate inicio = DataDoEdit(MskEd_DataIni);
    const QDate fim = DataDoEdit(MskEd_DataFim);
    if (inicio.isValid() && fim.isValid()) {
        FConsulta->DataIni = Rtl::FromQDate(inicio);
        FConsulta->DataFim = Rtl::FromQDate(fim);
    }
    FConsulta->SuporteTipo = FSuporteTipo;
    FConsulta->Abrir();
    CalcularTotais();
    DBGrd_Suporte->viewport()->update();
}

// An interval still open counts up to now. The totals keep what they showed when the read
// fails: they only inform.
void TfCad_NovoSuporte::CalcularTotais()
{
    const QDate inicio = DataDoEdit(MskEd_DataIni);
    const QDate fim = DataDoEdit(MskEd_DataFim);
    std::unique_ptr<TAbsTransaction> leitura(TBaseDadosPadrao::BD()->GetNewAbsTransactionReadOnly());
    std::unique_ptr<TAbsQuery> totais(leitura->GetNewAbsQuery());
    QString sql = uR"(select count(*) QTDE,
  coalesce(sum(datediff(minute from A.DATA_INICIAL to coalesce(A.DATA_FINAL, current_timestamp))), 0) MINUTOS
from NEW_SUPORTE_ATENDIMENTO A
join NEW_SUPORTE S on S.ID = A.FK_NEW_SUPORTE
where A.FK_TECNICO = :TECNICO and S.TIPO_SUPORTE = :TIPO)"_s;
    const bool periodo = inicio.isValid() && fim.isValid();
    if (periodo)
        sql += u" and cast(A.DATA_INICIAL as date) between :INICIO and :FIM"_s;
    try {
        totais->SQL().SetText(sql);
        totais->ParamByName(u"TECNICO"_s).SetAsInteger(Perfil().FuncionarioID);
        totais->ParamByName(u"TIPO"_s).SetAsInteger(int(FSuporteTipo));
        if (periodo) {
            totais->ParamByName(u"INICIO"_s).SetAsDateTime(Rtl::FromQDate(inicio));
            totais->ParamByName(u"FIM"_s).SetAsDateTime(Rtl::FromQDate(fim));
        }
        leitura->StartTransaction();
        totais->Open();
        const int quantidade = totais->FieldByName(u"QTDE"_s).AsInteger();
        const double minutos = totais->FieldByName(u"MINUTOS"_s).AsFloat();
        totais->Close();
        leitura->Commit();
        Lbl_TotSuporte->setText(QString::number(quantidade));
        Lbl_TotMinutos->setText(Rtl::FormatFloat(u",0.00"_s, minutos));
        Lbl_MedMinutos->setText(Rtl::FormatFloat(u",0.00"_s, minutos == 0 ? 0 : minutos / quantidade));
    } catch (const std::exception &E) {
        try {
            leitura->Rollback();
        } catch (...) {
            // The read is abandoned either way.
        }
        qWarning("TfCad_NovoSuporte: the totals could not be read: %s", E.what());
    }
}

void TfCad_NovoSuporte::VerificarEmEspera()
{
    FEmEspera->Fechar(true);
    FEmEspera->Grau = GrauDoUsuario();
    FEmEspera->DepartamentoID = Perfil().DepartamentoID;
    FEmEspera->SuporteTipo = FSuporteTipo;
    FEmEspera->Abrir();
    const bool aguardando = !FEmEspera->DtSet()->IsEmpty();
    PintarBotao(Btn_Atender,
        aguardando ? ColorToQColor(CoresSistema().CorBotaoOutros)
                   : Btn_Editar->palette().color(QPalette::Button));
    Btn_Atender->setProperty("EmEspera", aguardando);
}

void TfCad_NovoSuporte::AtualizarInfo()
{
    PesquisasContinuas(this);
    VerificarEmEspera();
}

// ---- taking, opening and editing tickets ------------------------------------------------------

// A ticket another technician took first is said, with who took it, and the next one offered.
int TfCad_NovoSuporte::ProximoReivindicado(QString &pProtocolo)
{
    for (;;) {
        FConsultaListaEspera->Fechar(true);
        FConsultaListaEspera->Grau = GrauDoUsuario();
        FConsultaListaEspera->DepartamentoID = Perfil().DepartamentoID;
        FConsultaListaEspera->SomenteEmEspera = true;
        FConsultaListaEspera->Abrir();
        const TCns_NovoSuporteUnico::TTomada tomada
            = FConsultaListaEspera->ReivindicarProximo(Perfil().FuncionarioID);
        pProtocolo = tomada.Protocolo;
        if (tomada.Reivindicacao.Ganha)
            return tomada.ID;
        if (!TPN_Mensagem::Confirmacao(
                TCad_NovoSuporte::MensagemReivindicacaoPerdida(tomada.Protocolo, tomada.Reivindicacao)
                + u"\n\nDeseja atender o próximo suporte em espera?"_s))
            return 0;
    }
}

void TfCad_NovoSuporte::Btn_AtenderClick()
{
    QString protocolo;
    const int id = ProximoReivindicado(protocolo);
    if (id == 0)
        return;
    TfCad_NovoSuporteMultiplo *janela = T_NovoSuporteMultiplo::GetMultiForm(FSubFormTipo, protocolo);
    janela->Atender(id, true);
}

void TfCad_NovoSuporte::Btn_NovoClick()
{
    const int cliente = TFCad_NovoSuporteCliente::Escolher(this);
    if (cliente == 0)
        return;
    const int grupo = TOpcoesSuporte::GrupoDoCliente(cliente);
    if (grupo != 0 && TfOtr_NovoSuporteAtendimentos::Abertos(grupo, FSuporteTipo) > 0
        && TfOtr_NovoSuporteAtendimentos::Mostrar(this, 0, grupo, FSuporteTipo) != mrOk)
        throw TExceptionValidacao(u"Cadastro de novo suporte cancelado pelo usuário!"_s);
    T_NovoSuporteMultiplo::GetMultiForm(FSubFormTipo, QString())->NovoAtendimento(cliente);
}

int TfCad_NovoSuporte::Campo(const char *pCampo) const
{
    TDataSet *linhas = FConsulta->DtSet();
    if (!linhas || !linhas->Active() || linhas->IsEmpty())
        return 0;
    const TField &campo = linhas->FieldByName(QString::fromLatin1(pCampo));
    return campo.IsNull() ? 0 : campo.AsInteger();
}

void TfCad_NovoSuporte::Btn_EditarClick()
{
    TDataSet *linhas = FConsulta->DtSet();
    if (!linhas || !linhas->Active() || linhas->IsEmpty())
        return;
    const int status = linhas->FieldByName(u"STATUS"_s).AsInteger();
    if (status != int(TNovoSuporteStatus::NvSupSt_EmAtendimento)
        && status != int(TNovoSuporteStatus::NvSupSt_Aguardando))
        throw TExceptionValidacao(u"Somente suportes com Status \"Aguardando\" podem ser Editados!"_s);
    if (Campo("FK_TECNICO") != Perfil().FuncionarioID)
        throw TExceptionValidacao(u"Somente Suporte do próprio usuário pode ser editado!"_s);
    const int id = Campo("ID");
    T_NovoSuporteMultiplo::GetMultiForm(FSubFormTipo, linhas->FieldByName(u"PROTOCOLO"_s).AsString())
        ->EditarAtendimento(id);
}

// The window is asked for a moment later, once the double click is over.
void TfCad_NovoSuporte::AbrirDaGrade()
{
    TDataSet *linhas = FConsulta->DtSet();
    if (!linhas || !linhas->Active() || linhas->IsEmpty())
        return;
    const QString protocolo = linhas->FieldByName(u"PROTOCOLO"_s).AsString();
    const int id = Campo("ID");
    const QString classe = FSubFormTipo;
    QPointer<TfCad_NovoSuporte> mesa = this;
    TPN_Threads::RunAfterDelayInUIThread(
        [mesa, classe, protocolo, id] {
            ExecutarProtegido(mesa, [classe, protocolo, id] {
                T_NovoSuporteMultiplo::GetMultiForm(classe, protocolo)->LoadAtendimento(id);
            });
        },
        kEsperaAbrirDaGrade);
}

void TfCad_NovoSuporte::MaisOpcoes(int pOpcao)
{
    ExecutarProtegido(this, [this, pOpcao] {
        TOpcoesSuporte::Executar(TOpcoesSuporte::TOpcao(pOpcao), Campo("FK_EMPRESA"), this);
    });
}

// The row's state, or "Repassado" for a ticket now held by another technician; the model
// carries every column of the list, shown or not.
QColor TfCad_NovoSuporte::CorDaLinha(int pLinha) const
{
    const TPNGridDataLink *ligacao = TPNGridDataLink::De(DBGrd_Suporte);
    const QAbstractItemModel *modelo = DBGrd_Suporte->model();
    Variant tecnico;
    int status = -1;
    for (int coluna = 0; ligacao && coluna < modelo->columnCount(); ++coluna) {
        const TField *campo = ligacao->Modelo()->FieldOfColumn(coluna);
        if (!campo)
            continue;
        const QVariant valor = modelo->index(pLinha, coluna).data();
        if (campo->FieldName() == u"FK_TECNICO"_s)
            tecnico = Variant(valor.toInt());
        else if (campo->FieldName() == u"STATUS"_s)
            status = int(TNovoSuporteTextos::Status().indexOf(valor.toString()));
    }
    if (!tecnico.IsNull() && tecnico.AsInteger() != Perfil().FuncionarioID)
        return ColorToQColor(kLegendas[5].Cor);
    // The legend lists "Pausado" before "Em Espera".
    static const int kLegendaDoStatus[] = { 0, 2, 1, 4, 3 };
    return ColorToQColor(kLegendas[status >= 0 && status < 5 ? kLegendaDoStatus[status] : 0].Cor);
}

void TfCad_NovoSuporte::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    const auto pressionar = [&Key](TPNButton *pBotao) {
        Key = 0;
        if (pBotao->isEnabled() && pBotao->isVisible())
            pBotao->click();
    };
    const bool ctrl = Shift.testFlag(Qt::ControlModifier);
    if (Key == VK_F2)
        return pressionar(Btn_Novo);
    if (Key == VK_F3)
        return pressionar(Btn_Editar);
    if (Key == VK_F6)
        return pressionar(Btn_Atender);
    if (Key == VK_F4 && !Shift.testFlag(Qt::AltModifier)) {
        Key = 0;
        return MaisOpcoes(int(TOpcoesSuporte::TOpcao::Historico));
    }
    const std::pair<quint16, TOpcoesSuporte::TOpcao> atalhos[] = {
        { 'B', TOpcoesSuporte::TOpcao::ChamadoBug },
        { 'S', TOpcoesSuporte::TOpcao::ChamadoSugestao },
        { 'E', TOpcoesSuporte::TOpcao::Eventos },
    };
    for (const auto &[tecla, opcao] : atalhos)
        if (ctrl && Key == tecla) {
            Key = 0;
            return MaisOpcoes(int(opcao));
        }
    TPN_Interface::KeyDown(Sender, Key, Shift, false);
}

// ---- variants ---------------------------------------------------------------------------------

TFCad_NovoSuporteExterno::TFCad_NovoSuporteExterno(QWidget *pParent)
    : TfCad_NovoSuporte(pParent)
{
    setObjectName(u"FCad_NovoSuporteExterno"_s);
    Configurar(u"Suporte Externo"_s, TSuporteTipo::SupTp_SuporteExterno, T_NovoSuporteMultiplo::kExterno,
        { u"Em Espera"_s, u"Sem Solução"_s, u"Repassado"_s });
}

TFCad_NovoSuporteInterno::TFCad_NovoSuporteInterno(QWidget *pParent)
    : TfCad_NovoSuporte(pParent)
{
    setObjectName(u"FCad_NovoSuporteInterno"_s);
    Configurar(u"Suporte Interno"_s, TSuporteTipo::SupTp_SuporteInterno, T_NovoSuporteMultiplo::kInterno,
        { u"Em Espera"_s, u"Sem Solução"_s });
}

TFCad_NovoTarefaInterna::TFCad_NovoTarefaInterna(QWidget *pParent)
    : TfCad_NovoSuporte(pParent)
{
    setObjectName(u"FCad_NovoTarefaInterna"_s);
    Configurar(u"Tarefas Internas"_s, TSuporteTipo::SupTp_TarefaSuporte, T_NovoSuporteMultiplo::kTarefa,
        { u"Em Espera"_s, u"Sem Solução"_s });
}
