#include "agenda/appointments/TfOtr_Agenda.h"

#include "access/TPN_Mensagem.h"
#include "agenda/appointments/TCns_CadastroAgendaContaParcela.h"
#include "agenda/appointments/TOtr_AgendaControle.h"
#include "core/TColorTypes.h"
#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "widgets/TPNTeclado.h"
#include "services/IAlertTelas.h"
#include "shell/TMainBase.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString kMascaraData = u"!99/99/9999;1; "_s;
const QString kMascaraHora = u"!90:00;1; "_s;
constexpr int kAlturaInfo = 190;
constexpr int kAlturaLinks = 100;
constexpr int kAlturaLink = 33;
constexpr int kAlturaBotoes = 130;
constexpr int kAlturaParcelas = 122;
constexpr int kAlturaFixa = 153;

struct TPeriodo {
    QString Caption;
    int Minutos;
    int Meses;
};

const QList<TPeriodo> &TabelaPeriodos()
{
    static const QList<TPeriodo> periodos { { u"15 Minutos"_s, 15, 0 }, { u"30 Minutos"_s, 30, 0 },
        { u"1 Hora"_s, 60, 0 }, { u"2 Horas"_s, 120, 0 }, { u"3 Horas"_s, 180, 0 }, { u"6 Horas"_s, 360, 0 },
        { u"1 Dia"_s, 24 * 60, 0 }, { u"3 Dias"_s, 72 * 60, 0 }, { u"7 Dias"_s, 168 * 60, 0 },
        { u"1 Mes"_s, 0, 1 }, { u"2 Meses"_s, 0, 2 } };
    return periodos;
}

// The typed day and time, or the platform's conversion error.
TDateTime LerDataHora(const TPNMaskEdit &pData, const TPNMaskEdit &pHora)
{
    const QDate dia = QDate::fromString(pData.text().trimmed(), u"dd/MM/yyyy"_s);
    if (!dia.isValid())
        throw EConvertError(u"'%1' is not a valid date"_s.arg(pData.text()));
    const QTime hora = QTime::fromString(pHora.text().trimmed(), u"hh:mm"_s);
    if (!hora.isValid())
        throw EConvertError(u"'%1' is not a valid time"_s.arg(pHora.text()));
    return Rtl::FromQDate(dia) + Rtl::FromQTime(hora);
}

} // namespace

TfOtr_Agenda::TfOtr_Agenda(QWidget *pOwner, int pId)
    : TModal(pOwner)
{
    setObjectName(u"fOtr_Agenda"_s);
    SetCaption(u"Agenda - [ESC] para fechar"_s);
    SetBorderStyle(TFormBorderStyle::bsNone);
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetPosition(TPosition::poScreenCenter);
    SetKeyPreview(true);
    CriarControles();
    TPN_Interface::SetupInterface(this);
    FOtr_AgendaControle = new TOtr_AgendaControle(this, TBaseDadosPadrao::BD());
    FContaParcela = TBasePesquisa::Create<TCns_CadastroAgendaContaParcela>(this);
    Ligar();
    FOtr_AgendaControle->AbrirConsulta(pId);

    OnShow = [this](QObject *) { FormShow(); };
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        ExecutarProtegido(this, [&] { FormKeyDown(Sender, Key, Shift); });
    };
    const auto protegido = [this](void (TfOtr_Agenda::*pAcao)()) {
        return [this, pAcao](QObject *) { ExecutarProtegido(this, [this, pAcao] { (this->*pAcao)(); }); };
    };
    Btn_Realizado->OnClick = [this](QObject *) {
        ExecutarProtegido(this, [this] { AlterarStatus(quint8(TCadastroAgendaStatus::CadAgeSt_Realizado)); });
    };
    Btn_Cancelar->OnClick = [this](QObject *) {
        ExecutarProtegido(this, [this] { AlterarStatus(quint8(TCadastroAgendaStatus::CadAgeSt_Cancelado)); });
    };
    Btn_ExecutarAdiarPor->OnClick = protegido(&TfOtr_Agenda::AdiarPorClick);
    Btn_ExecutarAdiarPara->OnClick = protegido(&TfOtr_Agenda::AdiarParaClick);
    Btn_Fechar->OnClick = protegido(&TfOtr_Agenda::FecharClick);
    for (TPNMaskEdit *hora : { MkEd_HoraIni, MkEd_HoraFim })
        hora->OnExit = [this](QObject *Sender) {
            ExecutarProtegido(this, [Sender] { TPN_Interface::ExitTimeValid(Sender); });
        };
}

TPNPanel *TfOtr_Agenda::CriarLink(
    const QString &pNome, const QString &pVer, TPNLabel *&pRotulo, TPNButton *&pBotao)
{
    auto *painel = Criar<TPNPanel>(u"Pnl_"_s + pNome, Pnl_Links);
    pRotulo = Criar<TPNLabel>(u"DBLbl_"_s + pNome, painel);
    pBotao = Criar<TPNButton>(u"Btn_Ver"_s + pNome, painel);
    pBotao->setText(pVer);
    auto *linha = new QHBoxLayout(painel);
    linha->setContentsMargins(4, 0, 4, 0);
    linha->addWidget(pRotulo, 1);
    linha->addWidget(pBotao);
    painel->setFixedHeight(kAlturaLink);
    return painel;
}

void TfOtr_Agenda::CriarControles()
{
    Pnl_Info = Criar<TPNPanel>(u"Pnl_Info"_s);
    Lbl_Titulo = Criar<TPNLabel>(u"Lbl_Titulo"_s, Pnl_Info);
    Pnl_CorCategoria = Criar<TPNPanel>(u"Pnl_CorCategoria"_s, Pnl_Info);
    Pnl_CorCategoria->setFixedSize(16, 16);
    Btn_Fechar = Criar<TPNButton>(u"Btn_Fechar"_s, Pnl_Info);
    Btn_Fechar->setText(u"X"_s);
    DBLbl_Cad_RazaoSocial = Criar<TPNLabel>(u"DBLbl_Cad_RazaoSocial"_s, Pnl_Info);
    DBLbl_ContatoFone = Criar<TPNLabel>(u"DBLbl_ContatoFone"_s, Pnl_Info);
    DBLbl_FoneCelular = Criar<TPNLabel>(u"DBLbl_FoneCelular"_s, Pnl_Info);
    DBLbl_Email = Criar<TPNLabel>(u"DBLbl_Email"_s, Pnl_Info);
    DBMm_Observacao = Criar<TPNMemo>(u"DBMm_Observacao"_s, Pnl_Info);
    DBMm_Observacao->setReadOnly(true);
    auto *info = new QVBoxLayout(Pnl_Info);
    auto *topo = new QHBoxLayout;
    topo->addWidget(Pnl_CorCategoria);
    topo->addWidget(Lbl_Titulo, 1);
    topo->addWidget(Btn_Fechar);
    info->addLayout(topo);
    for (QWidget *rotulo : { DBLbl_Cad_RazaoSocial, DBLbl_ContatoFone, DBLbl_FoneCelular, DBLbl_Email })
        info->addWidget(rotulo);
    info->addWidget(DBMm_Observacao, 1);
    Pnl_Info->setFixedHeight(kAlturaInfo);

    Pnl_Links = Criar<TPNPanel>(u"Pnl_Links"_s);
    Pnl_Pedido = CriarLink(u"Pedido"_s, u"Ver Pedido"_s, DBLbl_Pedido, Btn_VerPedido);
    Pnl_Nota = CriarLink(u"Nota"_s, u"Ver Nota"_s, DBLbl_Nota, Btn_VerNota);
    Pnl_Conta = CriarLink(u"Conta"_s, u"Ver Conta"_s, DBLbl_Conta, Btn_VerConta);
    auto *links = new QVBoxLayout(Pnl_Links);
    links->setContentsMargins(0, 0, 0, 0);
    links->setSpacing(0);
    for (QWidget *link : { Pnl_Pedido, Pnl_Nota, Pnl_Conta })
        links->addWidget(link);
    links->addStretch(1);

    Pnl_Parcelas = Criar<TPNPanel>(u"Pnl_Parcelas"_s);
    Lbl_Parcelas = Criar<TPNLabel>(u"Lbl_Parcelas"_s, Pnl_Parcelas);
    Lbl_Parcelas->setText(u"Parcelas referentes a esta cobrança"_s);
    DBGrid_Contas = Criar<TPNGrid>(u"DBGrid_Contas"_s, Pnl_Parcelas);
    DBGrid_Contas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto *parcelas = new QVBoxLayout(Pnl_Parcelas);
    parcelas->setContentsMargins(4, 0, 4, 0);
    parcelas->addWidget(Lbl_Parcelas);
    parcelas->addWidget(DBGrid_Contas, 1);
    Pnl_Parcelas->setFixedHeight(kAlturaParcelas);

    Pnl_Botoes = Criar<TPNPanel>(u"Pnl_Botoes"_s);
    Btn_Realizado = Criar<TPNButton>(u"Btn_Realizado"_s, Pnl_Botoes);
    Btn_Realizado->setText(u"Agendamento Realizado"_s);
    Btn_Cancelar = Criar<TPNButton>(u"Btn_Cancelar"_s, Pnl_Botoes);
    Btn_Cancelar->setText(u"Cancelar Agendamento"_s);
    Cmb_AdiarPor = Criar<TPNComboBox>(u"Cmb_AdiarPor"_s, Pnl_Botoes);
    Cmb_AdiarPor->addItems(Periodos());
    Cmb_AdiarPor->setCurrentIndex(0);
    Btn_ExecutarAdiarPor = Criar<TPNButton>(u"Btn_ExecutarAdiarPor"_s, Pnl_Botoes);
    Btn_ExecutarAdiarPor->setText(u"Executar"_s);
    MkEd_DataIni = Criar<TPNMaskEdit>(u"MkEd_DataIni"_s, Pnl_Botoes);
    MkEd_HoraIni = Criar<TPNMaskEdit>(u"MkEd_HoraIni"_s, Pnl_Botoes);
    MkEd_DataFim = Criar<TPNMaskEdit>(u"MkEd_DataFim"_s, Pnl_Botoes);
    MkEd_HoraFim = Criar<TPNMaskEdit>(u"MkEd_HoraFim"_s, Pnl_Botoes);
    for (TPNMaskEdit *data : { MkEd_DataIni, MkEd_DataFim })
        data->AplicarMascara(kMascaraData);
    for (TPNMaskEdit *hora : { MkEd_HoraIni, MkEd_HoraFim })
        hora->AplicarMascara(kMascaraHora);
    Btn_ExecutarAdiarPara = Criar<TPNButton>(u"Btn_ExecutarAdiarPara"_s, Pnl_Botoes);
    Btn_ExecutarAdiarPara->setText(u"Executar"_s);
    auto *botoes = new QGridLayout(Pnl_Botoes);
    botoes->addWidget(Btn_Realizado, 0, 0, 1, 3);
    botoes->addWidget(Btn_Cancelar, 0, 3, 1, 3);
    auto *adiarPor = Criar<TPNLabel>(u"Lbl_AdiarPor"_s, Pnl_Botoes);
    adiarPor->setText(u"Adiar por"_s);
    botoes->addWidget(adiarPor, 1, 0);
    botoes->addWidget(Cmb_AdiarPor, 1, 1, 1, 4);
    botoes->addWidget(Btn_ExecutarAdiarPor, 1, 5);
    auto *adiarPara = Criar<TPNLabel>(u"Lbl_AdiarPara"_s, Pnl_Botoes);
    adiarPara->setText(u"Adiar para"_s);
    botoes->addWidget(adiarPara, 2, 0);
    botoes->addWidget(MkEd_DataIni, 2, 1);
    botoes->addWidget(MkEd_HoraIni, 2, 2);
    botoes->addWidget(MkEd_DataFim, 2, 3);
    botoes->addWidget(MkEd_HoraFim, 2, 4);
    botoes->addWidget(Btn_ExecutarAdiarPara, 2, 5);
    Pnl_Botoes->setFixedHeight(kAlturaBotoes);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QWidget *painel : { static_cast<QWidget *>(Pnl_Info), static_cast<QWidget *>(Pnl_Links),
             static_cast<QWidget *>(Pnl_Parcelas), static_cast<QWidget *>(Pnl_Botoes) })
        layout->addWidget(painel);
    resize(640, kAlturaInfo + kAlturaLinks + kAlturaBotoes + kAlturaFixa);
}

void TfOtr_Agenda::Ligar()
{
    TAbsDtSrc *agenda = FOtr_AgendaControle->DtSrc();
    const QList<std::pair<QString, QObject *>> ligacoes { { u"CAD_RAZAO_SOCIAL"_s, DBLbl_Cad_RazaoSocial },
        { u"CONTATO"_s, DBLbl_ContatoFone }, { u"E_MAIL"_s, DBLbl_Email },
        { u"OBSERVACAO"_s, DBMm_Observacao }, { u"LKP_PEDIDO"_s, DBLbl_Pedido },
        { u"LKP_NOTA"_s, DBLbl_Nota }, { u"LKP_CONTA"_s, DBLbl_Conta }, { u"FONE"_s, DBLbl_FoneCelular } };
    for (const auto &[campo, controle] : ligacoes)
        TPN_Interface::SetField(agenda, { campo }, controle);
    const QList<TPNGridColuna> colunas { { u"CONTA_EMISSAO"_s, u"Data Emissao"_s, 80 },
        { u"DATA_VENCIMENTO"_s, u"Data Venc."_s, 80 }, { u"NRO_PEDIDO"_s, u"Nro. Ped."_s, 70 },
        { u"NRO_NOTA"_s, u"Nro. Nt. Fiscal"_s, 80 }, { u"NOSSO_NUMERO"_s, u"Nosso Número"_s, 90 },
        { u"CONTA_DOCUMENTO"_s, u"Documento"_s, 90 }, { u"VALOR_PARCELA"_s, u"Valor"_s, 70 },
        { u"VALOR_PAGO"_s, u"Valor Pago"_s, 70 }, { u"DIAS_ATRASO"_s, u"Dias em Atraso"_s, 80 },
        { u"SALDO"_s, u"Saldo"_s, 70 } };
    QStringList campos;
    for (const TPNGridColuna &coluna : colunas)
        campos << coluna.FieldName;
    TPN_Interface::SetField(FContaParcela->DataSource(), campos, DBGrid_Contas);
    TPNGridDataLink::De(DBGrid_Contas)->DefinirColunas(colunas);
}

const QStringList &TfOtr_Agenda::Periodos()
{
    static const QStringList captions = [] {
        QStringList lista;
        for (const TPeriodo &periodo : TabelaPeriodos())
            lista << periodo.Caption;
        return lista;
    }();
    return captions;
}

TDateTime TfOtr_Agenda::AdiarPor(TDateTime pInicio, int pPeriodo)
{
    const TPeriodo &periodo = TabelaPeriodos().at(pPeriodo);
    return periodo.Meses != 0 ? Rtl::IncMonth(pInicio, periodo.Meses)
                              : Rtl::IncMinute(pInicio, periodo.Minutos);
}

void TfOtr_Agenda::Instalar()
{
    TAgendaDialogo::Abrir() = [](int pAgenda) {
        TfOtr_Agenda dialogo(nullptr, pAgenda);
        dialogo.ShowModal();
    };
    TMainBase::InstalarControleAgenda([](QObject *pDono) { return new TOtr_AgendaControle(pDono); });
}

bool TfOtr_Agenda::Carregado() const
{
    return !FOtr_AgendaControle->DtSet()->IsEmpty();
}

int TfOtr_Agenda::ID() const
{
    return FOtr_AgendaControle->DtSet()->FieldByName(u"ID"_s).AsInteger();
}

void TfOtr_Agenda::FormShow()
{
    if (Carregado()) {
        TDataSet &agenda = *FOtr_AgendaControle->DtSet();
        SetCaption(u"Contato :"_s + agenda.FieldByName(u"CAD_RAZAO_SOCIAL"_s).AsString());
        const TDateTime agora = Rtl::Now();
        MkEd_DataIni->setText(Rtl::FormatDateTime(u"dd/mm/yyyy"_s, agora));
        MkEd_DataFim->setText(Rtl::FormatDateTime(u"dd/mm/yyyy"_s, agora));
        MkEd_HoraIni->setText(Rtl::FormatDateTime(u"hh:nn"_s, Rtl::IncMinute(agora, 5)));
        MkEd_HoraFim->setText(Rtl::FormatDateTime(u"hh:nn"_s, Rtl::IncMinute(agora, 65)));
        Cmb_AdiarPor->setFocus();
        FContaParcela->SetAgendaID(ID());
        FContaParcela->Abrir();
        // An appointment without category (or a category without colour) shows no colour.
        if (const TField &cor = agenda.FieldByName(u"COR_CATEGORIA"_s); !cor.IsNull())
            Pnl_CorCategoria->setStyleSheet(
                u"background-color: %1;"_s.arg(ColorToQColor(TColor(cor.AsInteger())).name()));
        MostrarTitulo();
    }
    MostrarLinks();
    QTimer::singleShot(0, this, [this] { DepoisDeMostrar(); });
}

void TfOtr_Agenda::MostrarTitulo()
{
    TDataSet &agenda = *FOtr_AgendaControle->DtSet();
    const TDateTime inicio = agenda.FieldByName(u"START_AGE"_s).AsDateTime();
    const TDateTime fim = agenda.FieldByName(u"FINISH"_s).AsDateTime();
    const bool mesmoDia = Rtl::DateOf(inicio) == Rtl::DateOf(fim);
    const QString titulo = mesmoDia
        ? QString(Rtl::FormatDateTime(u"dd/mm/yyyy"_s, inicio) + u" "_s
            + Rtl::FormatDateTime(u"hh:nn"_s, inicio) + u" às "_s + Rtl::FormatDateTime(u"hh:nn"_s, fim))
        : QString(Rtl::FormatDateTime(u"dd/mm/yyyy hh:nn"_s, inicio) + u" às "_s
            + Rtl::FormatDateTime(u"dd/mm/yyyy hh:nn"_s, fim));
    Lbl_Titulo->setText(u"Agendamento Pendente - "_s + titulo);
}

void TfOtr_Agenda::MostrarLinks()
{
    TDataSet &agenda = *FOtr_AgendaControle->DtSet();
    const bool carregado = Carregado();
    const bool cobranca = carregado && agenda.FieldByName(u"IS_COBRANCA"_s).AsInteger() == 1;
    Pnl_Parcelas->setVisible(cobranca);
    int ocultos = 0;
    const QList<std::tuple<QString, TPNPanel *, TPNButton *>> links { { u"LKP_PEDIDO_ID"_s, Pnl_Pedido,
                                                                          Btn_VerPedido },
        { u"LKP_NOTA_ID"_s, Pnl_Nota, Btn_VerNota }, { u"LKP_CONTA_ID"_s, Pnl_Conta, Btn_VerConta } };
    for (const auto &[campo, painel, botao] : links) {
        const bool visivel = carregado && !agenda.FieldByName(campo).IsNull();
        painel->setVisible(visivel);
        botao->setFocusPolicy(visivel ? Qt::StrongFocus : Qt::NoFocus);
        ocultos += visivel ? 0 : 1;
    }
    Pnl_Links->setVisible(ocultos < 3);
    const int alturaLinks = ocultos == 3 ? 0 : kAlturaLinks - kAlturaLink * ocultos;
    Pnl_Links->setFixedHeight(alturaLinks);
    setFixedHeight(
        kAlturaInfo + alturaLinks + kAlturaBotoes - (cobranca ? 0 : kAlturaParcelas) + kAlturaFixa);
}

void TfOtr_Agenda::DepoisDeMostrar()
{
    if (Carregado())
        return;
    TPN_Mensagem::Aviso(u"Agendamento não localizado"_s, this);
    Close();
}

void TfOtr_Agenda::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == TPNTeclado::VK_ESCAPE && !TPN_Mensagem::Confirmacao(u"Tem certeza que deseja sair ?"_s)) {
        Key = 0;
        return;
    }
    TPN_Interface::KeyDown(Sender, Key, Shift, true);
}

void TfOtr_Agenda::AlterarStatus(quint8 pStatus)
{
    FOtr_AgendaControle->AlterarStatus(ID(), TCadastroAgendaStatus(pStatus));
    SetModalResult(mrOk);
}

void TfOtr_Agenda::AdiarPorClick()
{
    const TDateTime agora = FOtr_AgendaControle->Transaction()->AbsDataBase()->GetDateTime();
    FOtr_AgendaControle->AdiarContato(ID(), AdiarPor(agora, qMax(0, Cmb_AdiarPor->currentIndex())));
    SetModalResult(mrOk);
}

void TfOtr_Agenda::AdiarParaClick()
{
    FOtr_AgendaControle->AdiarContato(
        ID(), LerDataHora(*MkEd_DataIni, *MkEd_HoraIni), LerDataHora(*MkEd_DataFim, *MkEd_HoraFim));
    SetModalResult(mrOk);
}

void TfOtr_Agenda::FecharClick()
{
    if (TPN_Mensagem::Confirmacao(u"Tem certeza que deseja sair ?"_s))
        SetModalResult(mrCancel);
}
