#include "ui_vcl/dialogs/TDialogoArquivo.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

TDialogoArquivo::TEscolha &Escolha()
{
    static TDialogoArquivo::TEscolha escolha;
    return escolha;
}

TDialogoArquivo::TEscolha &EscolhaAbertura()
{
    static TDialogoArquivo::TEscolha escolha;
    return escolha;
}

QString PerguntarComDialogo(const QString &pTitulo, const QString &pPasta, const QString &pNome,
    const QString &pFiltro, const QString &pExtensao, QWidget *pParent)
{
    QFileDialog dialogo(pParent, pTitulo, pPasta, pFiltro);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.selectFile(pNome);
    if (pExtensao.startsWith(QLatin1Char('.')))
        dialogo.setDefaultSuffix(pExtensao.mid(1));
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return QString();
    return dialogo.selectedFiles().first();
}

} // namespace

void TDialogoArquivo::Instalar(TEscolha pEscolha)
{
    Escolha() = std::move(pEscolha);
}

QString TDialogoArquivo::PastaInicial(const QString &pPasta)
{
    return pPasta.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) : pPasta;
}

QString TDialogoArquivo::Salvar(const QString &pTitulo, const QString &pPasta, const QString &pNome,
    const QString &pFiltro, const QString &pExtensao, QWidget *pParent)
{
    const QString pasta = PastaInicial(pPasta);
    QString arquivo = Escolha() ? Escolha()(pTitulo, pasta, pNome, pFiltro)
                                : PerguntarComDialogo(pTitulo, pasta, pNome, pFiltro, pExtensao, pParent);
    if (!arquivo.isEmpty() && !pExtensao.isEmpty() && QFileInfo(arquivo).suffix().isEmpty())
        arquivo += pExtensao;
    return arquivo;
}

void TDialogoArquivo::InstalarAbertura(TEscolha pEscolha)
{
    EscolhaAbertura() = std::move(pEscolha);
}

QString TDialogoArquivo::Abrir(const QString &pTitulo, const QString &pFiltro, QWidget *pParent)
{
    const QString pasta = PastaInicial(QString());
    if (EscolhaAbertura())
        return EscolhaAbertura()(pTitulo, pasta, QString(), pFiltro);
    return QFileDialog::getOpenFileName(pParent, pTitulo, pasta, FiltroQt(pFiltro));
}

QStringList TDialogoArquivo::AbrirVarios(const QString &pTitulo, const QString &pFiltro, QWidget *pParent)
{
    const QString pasta = PastaInicial(QString());
    if (EscolhaAbertura())
        return EscolhaAbertura()(pTitulo, pasta, QString(), pFiltro)
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return QFileDialog::getOpenFileNames(pParent, pTitulo, pasta, FiltroQt(pFiltro));
}

QString TDialogoArquivo::EscolherPasta(const QString &pTitulo, const QString &pPasta, QWidget *pParent)
{
    const QString pasta = PastaInicial(pPasta);
    if (EscolhaAbertura())
        return EscolhaAbertura()(pTitulo, pasta, QString(), QString());
    return QFileDialog::getExistingDirectory(pParent, pTitulo, pasta);
}

QString TDialogoArquivo::FiltroQt(const QString &pFiltro)
{
    const QStringList partes = pFiltro.split(QLatin1Char('|'));
    QStringList filtros;
    for (int i = 0; i + 1 < partes.size(); i += 2)
        filtros << partes[i] + QStringLiteral(" (")
                + QString(partes[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')) + QLatin1Char(')');
    return filtros.join(QStringLiteral(";;"));
}
