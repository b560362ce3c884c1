#include "access/Tf_Log.h"

#include "core/Rtl_Ansi.h"
#include "core/Rtl_DateTime.h"
#include "core/Rtl_Format.h"
#include "core/TExceptions.h"

#include "access/TPN_Mensagem.h"
#include "widgets/TPNControles.h"

#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <memory>

namespace {

QStringList LinhasDoTexto(const QString &pTexto)
{
    if (pTexto.isEmpty())
        return {};
    QStringList linhas = pTexto.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    if (linhas.last().isEmpty())
        linhas.removeLast();
    return linhas;
}

Tf_Log::TImpressaoLinhas &ImpressaoInstalada()
{
    static Tf_Log::TImpressaoLinhas impressao;
    return impressao;
}

QString DataHoraAgora()
{
    const Rtl::TFormatSettings &formato = Rtl::FormatSettings();
    return Rtl::FormatDateTime(
        formato.ShortDateFormat + QLatin1Char(' ') + formato.LongTimeFormat, Rtl::Now());
}

} // namespace

Tf_Log::Tf_Log(QWidget *AOwner, const QString &pMensagem)
    : TPNForm(AOwner)
    , FMm_Log(Criar<TPNMemo>(QStringLiteral("Mm_Log")))
    , FPn_Bottom(Criar<TPNPanel>(QStringLiteral("Pn_Bottom")))
    , FBtn_Salvar(Criar<TPNButton>(QStringLiteral("Btn_Salvar"), FPn_Bottom))
    , FBtn_Imprimir(Criar<TPNButton>(QStringLiteral("Btn_Imprimir"), FPn_Bottom))
    , FBtn_Sair(Criar<TPNButton>(QStringLiteral("Btn_Sair"), FPn_Bottom))
{
    setObjectName(QStringLiteral("f_Log"));
    setWindowFlag(Qt::Window);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    SetBorderIcons(biSystemMenu);
    SetPosition(TPosition::poScreenCenter);
    SetKeyPreview(true);
    resize(503, 301);
    FMm_Log->setLineWrapMode(QPlainTextEdit::NoWrap);
    FMm_Log->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FMm_Log->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FMm_Log->setPlainText(LinhasDoTexto(pMensagem).join(QLatin1Char('\n')));
    FPn_Bottom->setFixedHeight(30);
    auto *botoes = new QHBoxLayout(FPn_Bottom);
    botoes->setContentsMargins(2, 2, 2, 2);
    for (const auto &[botao, texto] :
        { std::pair { FBtn_Salvar, "Salvar" }, { FBtn_Imprimir, "Imprimir" }, { FBtn_Sair, "Sair (ESC)" } }) {
        botao->setText(QString::fromUtf8(texto));
        botoes->addWidget(botao);
    }
    FBtn_Salvar->OnClick = [this](QObject *) { Salvar(); };
    FBtn_Imprimir->OnClick = [this](QObject *) { Imprimir(); };
    FBtn_Sair->OnClick = [this](QObject *) { Close(); };
    auto *leiaute = new QVBoxLayout(this);
    leiaute->setContentsMargins(0, 0, 0, 0);
    leiaute->addWidget(FMm_Log, 1);
    leiaute->addWidget(FPn_Bottom);
    OnKeyDown = &TPN_Mensagem::OnKeyDown;
    OnClose = [](QObject *, TCloseAction &Action) { Action = TCloseAction::caFree; };
}

void Tf_Log::ShowError(QObject *, const std::exception *E, const QString &pMensagem)
{
    FMm_Log->appendPlainText(QStringLiteral("Data/Hora: ") + DataHoraAgora());
    if (E) {
        FMm_Log->appendPlainText(QStringLiteral("Ocorreu o seguinte erro: ") + ExceptionClassName(*E));
        FMm_Log->appendPlainText(ExceptionMessage(*E));
    }
    if (!pMensagem.isEmpty())
        FMm_Log->appendPlainText(pMensagem);
    FMm_Log->appendPlainText(QString(70, QLatin1Char('-')));
    ++FNroErros;
}

void Tf_Log::ShowResume(QObject *, const QString &) { }

void Tf_Log::ShowLog(const QString &pLog, QWidget *pParent)
{
    QPointer<Tf_Log> janela = new Tf_Log(pParent, pLog);
    TPN_Mensagem::ExibirModal(*janela);
    delete janela.data();
}

QStringList Tf_Log::Linhas() const
{
    return LinhasDoTexto(FMm_Log->toPlainText());
}

void Tf_Log::SalvarEm(const QString &pArquivo) const
{
    QFile arquivo(pArquivo);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Exception(QStringLiteral("Cannot create file \"%1\". %2").arg(pArquivo, arquivo.errorString()));
    for (const QString &linha : Linhas())
        arquivo.write(Rtl::ToAnsi(linha) + "\r\n");
}

void Tf_Log::Salvar()
{
    QFileDialog dialogo(this, QStringLiteral("Selecione o local aonde sera salvo o log"));
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setNameFilter(QStringLiteral("Arquivo Log (*.log)"));
    dialogo.setDefaultSuffix(QStringLiteral("log"));
    if (dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty())
        SalvarEm(dialogo.selectedFiles().constFirst());
}

void Tf_Log::ImprimirEm(QPrinter &pImpressora) const
{
    QPainter pintor(&pImpressora);
    QFont fonte(QStringLiteral("DejaVu Sans Mono"));
    fonte.setStyleHint(QFont::Monospace);
    fonte.setPointSize(10);
    pintor.setFont(fonte);
    const int alturaLinha = pintor.fontMetrics().lineSpacing();
    const QRect pagina = pintor.viewport();
    const int linhasPorPagina = qMax(1, pagina.height() / alturaLinha);
    const QStringList linhas = Linhas();
    for (int i = 0; i < linhas.size(); ++i) {
        const int linhaNaPagina = i % linhasPorPagina;
        if (i > 0 && linhaNaPagina == 0)
            pImpressora.newPage();
        pintor.drawText(0, linhaNaPagina * alturaLinha + pintor.fontMetrics().ascent(), linhas.at(i));
    }
}

void Tf_Log::InstalarImpressao(TImpressaoLinhas pImpressao)
{
    ImpressaoInstalada() = std::move(pImpressao);
}

void Tf_Log::Imprimir()
{
    if (ImpressaoInstalada()) {
        ImpressaoInstalada()(Linhas());
        return;
    }
    QPrinter impressora(QPrinter::HighResolution);
    QPrintPreviewDialog previa(&impressora, this);
    connect(&previa, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter *p) { ImprimirEm(*p); });
    previa.exec();
}
