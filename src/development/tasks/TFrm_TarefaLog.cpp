#include "development/tasks/TFrm_TarefaLog.h"

#include "core/Rtl_DateTime.h"
#include "core/TTarefaStatus.h"
#include "data/TAbsDtSet.h"
#include "data/dataset/TField.h"
#include "development/tasks/TCns_TarefaDetalhes.h"
#include "widgets/TPNIcones.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <array>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr int kAltura = 100;
constexpr int kLarguraPrimeira = 100;
constexpr int kLarguraEtapa = 140;
constexpr int kLarguraSeta = 40;
constexpr int kTamanhoIcone = 50;
constexpr int kQuantidadeStatus = 10;

struct TModeloEtapa {
    const char *Nome;
    TPNIcone Icone;
};

// Indexed by the task status.
constexpr std::array<TModeloEtapa, kQuantidadeStatus> kModelos { {
    { "Img_AguardandoAnalise", TPNIcone::Relogio },
    { "Img_AnaliseAprovada", TPNIcone::Confirmar },
    { "Img_AnaliseReprovada", TPNIcone::Erro },
    { "Img_AguardandoReanalise", TPNIcone::Recarregar },
    { "Img_AguardandoDev", TPNIcone::Lista },
    { "Img_EmDev", TPNIcone::Lapis },
    { "Img_AguardandoTeste", TPNIcone::Prancheta },
    { "Img_EmTeste", TPNIcone::Inseto },
    { "Img_AguardandoVersao", TPNIcone::Calendario },
    { "Img_Disponivel", TPNIcone::Monitor },
} };

TPNLabel *Rotulo(QWidget *pDono, const QString &pNome, const QString &pTexto)
{
    auto *rotulo = new TPNLabel(pDono);
    rotulo->setObjectName(pNome);
    rotulo->setFixedHeight(26);
    rotulo->setAlignment(Qt::AlignCenter);
    rotulo->setWordWrap(true);
    QFont fonte(u"Tahoma"_s);
    fonte.setPixelSize(11);
    fonte.setBold(true);
    rotulo->setFont(fonte);
    QPalette paleta = rotulo->palette();
    paleta.setColor(QPalette::WindowText, Qt::black);
    rotulo->setPalette(paleta);
    rotulo->setText(pTexto);
    return rotulo;
}

void SemBorda(QFrame &pPainel)
{
    pPainel.setFrameShape(QFrame::NoFrame);
}

} // namespace

TFrm_TarefaLog::TFrm_TarefaLog(QWidget *pParent)
    : TPNFrame(pParent)
{
    setObjectName(u"Frm_TarefaLog"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    ScrlBx_Processo = new TPNScrollBox(this);
    ScrlBx_Processo->setObjectName(u"ScrlBx_Processo"_s);
    ScrlBx_Processo->setFrameShape(QFrame::NoFrame);
    ScrlBx_Processo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrlBx_Processo->setWidgetResizable(true);
    QPalette branco = ScrlBx_Processo->palette();
    branco.setColor(QPalette::Window, Qt::white);
    ScrlBx_Processo->setPalette(branco);
    ScrlBx_Processo->setAutoFillBackground(true);
    Pn_Principal = new TPNPanel;
    Pn_Principal->setObjectName(u"Pn_Principal"_s);
    SemBorda(*Pn_Principal);
    Pn_Principal->setPalette(branco);
    Pn_Principal->setAutoFillBackground(true);
    ScrlBx_Processo->setWidget(Pn_Principal);
    layout->addWidget(ScrlBx_Processo);

    // The templates live outside the steps' panel, so that clearing a load never frees them.
    for (const TModeloEtapa &modelo : kModelos) {
        const QIcon icone = TPNIcones::Icone(modelo.Icone, QColor(0, 90, 160), kTamanhoIcone);
        for (const bool desabilitado : { false, true }) {
            auto *imagem = new TPNImage(this);
            imagem->setObjectName(
                QString::fromLatin1(modelo.Nome) + (desabilitado ? u"_Disable"_s : QString()));
            imagem->setPixmap(
                icone.pixmap(kTamanhoIcone, kTamanhoIcone, desabilitado ? QIcon::Disabled : QIcon::Normal));
            imagem->resize(25, 25);
            imagem->hide();
            FModelos.append(imagem);
        }
    }
    Pn_Etapa = new TPNPanel(this);
    Pn_Etapa->setObjectName(u"Pn_Etapa"_s);
    Pn_Etapa->hide();
    Image8 = new TPNImage(Pn_Etapa);
    Image8->setObjectName(u"Image8"_s);
    Image8->setPixmap(TPNIcones::Icone(TPNIcone::SetaDireita, Qt::darkGray, 24).pixmap(24, 24));
}

TPNImage *TFrm_TarefaLog::Modelo(int pStatus, bool pDesabilitado) const
{
    return FModelos.at(pStatus * 2 + (pDesabilitado ? 1 : 0));
}

void TFrm_TarefaLog::LoadFrame(int pTarefa)
{
    const QList<QObject *> anteriores = Pn_Principal->children();
    for (auto it = anteriores.crbegin(); it != anteriores.crend(); ++it)
        if ((*it)->isWidgetType())
            delete *it;
    FLargura = 0;
    Pn_Principal->setMinimumWidth(0);
    if (FConsulta) {
        delete FConsulta;
        FConsulta = nullptr;
    }
    if (pTarefa == 0)
        return;
    FConsulta = TBasePesquisa::Create<TCns_TarefaStatus>(this);
    FConsulta->Tarefa = pTarefa;
    FConsulta->Abrir();
    TDataSet &linhas = *FConsulta->DtSet();
    if (linhas.IsEmpty())
        return;
    // Newest first: the first row found for a status is its latest entry.
    std::array<std::optional<TDateTime>, kQuantidadeStatus> entradas;
    for (linhas.Last(), linhas.First(); !linhas.Eof(); linhas.Next()) {
        const TField &status = linhas.FieldByName(u"STATUS"_s);
        if (status.IsNull())
            continue;
        const int valor = status.AsInteger();
        if (valor >= 0 && valor < kQuantidadeStatus && !entradas[valor])
            entradas[valor] = linhas.FieldByName(u"DATA_HORA"_s).AsDateTime();
    }
    linhas.First();
    using namespace TTarefaStatus;
    const bool aprovada = entradas[TrfSts_AnaliseAprovada].has_value();
    const bool reprovada = entradas[TrfSts_AnaliseReprovada].has_value();
    const bool reanalise = entradas[TrfSts_AguardandoReanalise].has_value();
    for (int status = 0; status < kQuantidadeStatus; ++status) {
        if (status == TrfSts_AnaliseAprovada && !aprovada && reprovada)
            continue;
        if (status == TrfSts_AnaliseReprovada && (aprovada || !reprovada))
            continue;
        if (status == TrfSts_AguardandoReanalise && (aprovada || !reanalise))
            continue;
        if (status >= TrfSts_AguardandoDesenvolvimento && reprovada && !reanalise)
            continue;
        const bool entrou = entradas[status].has_value();
        AdicionarEtapa(status, entrou,
            entrou ? Rtl::FormatDateTime(u"dd/mm/yyyy hh:nn:ss"_s, *entradas[status]) : QString());
    }
    Pn_Principal->setMinimumWidth(FLargura);
}

void TFrm_TarefaLog::AdicionarEtapa(int pStatus, bool pEntrou, const QString &pMomento)
{
    const bool primeira = FLargura == 0;
    const int largura = primeira ? kLarguraPrimeira : kLarguraEtapa;
    auto *etapa = new TPNPanel(Pn_Principal);
    etapa->setObjectName(u"Pn_Status"_s + QString::number(pStatus));
    SemBorda(*etapa);
    etapa->setGeometry(FLargura, 0, largura, kAltura);
    auto *linha = new QHBoxLayout(etapa);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->setSpacing(0);
    if (!primeira) {
        auto *seta = new TPNPanel(etapa);
        SemBorda(*seta);
        seta->setFixedWidth(kLarguraSeta);
        auto *imagem = new TPNImage(seta);
        imagem->setPixmap(Image8->pixmap());
        imagem->setAlignment(Qt::AlignCenter);
        (new QVBoxLayout(seta))->addWidget(imagem);
        linha->addWidget(seta);
    }
    auto *interno = new TPNPanel(etapa);
    SemBorda(*interno);
    auto *coluna = new QVBoxLayout(interno);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    TPNLabel *nome = Rotulo(interno, u"Lbl_Status"_s, TTarefaStatus::Texto(pStatus));
    auto *icone = new TPNImage(interno);
    icone->setObjectName(u"Img_Status"_s);
    icone->setFixedSize(kTamanhoIcone, kTamanhoIcone);
    icone->setScaledContents(true);
    icone->setPixmap(Modelo(pStatus, !pEntrou)->pixmap());
    TPNLabel *momento = Rotulo(interno, u"Lbl_Data"_s, pMomento);
    coluna->addWidget(nome);
    coluna->addWidget(icone, 1, Qt::AlignCenter);
    coluna->addWidget(momento);
    linha->addWidget(interno, 1);
    for (QWidget *parte :
        { static_cast<QWidget *>(nome), static_cast<QWidget *>(icone), static_cast<QWidget *>(momento) })
        parte->setEnabled(pEntrou);
    etapa->show();
    FLargura += largura;
}

QList<int> TFrm_TarefaLog::EtapasMostradas() const
{
    QList<int> etapas;
    for (QObject *filho : Pn_Principal->children())
        if (auto *etapa = qobject_cast<TPNPanel *>(filho))
            etapas.append(etapa->objectName().mid(9).toInt());
    return etapas;
}

QList<int> TFrm_TarefaLog::EtapasEntradas() const
{
    QList<int> etapas;
    for (QObject *filho : Pn_Principal->children())
        if (auto *etapa = qobject_cast<TPNPanel *>(filho))
            if (etapa->findChild<TPNLabel *>(u"Lbl_Status"_s)->isEnabledTo(etapa))
                etapas.append(etapa->objectName().mid(9).toInt());
    return etapas;
}
