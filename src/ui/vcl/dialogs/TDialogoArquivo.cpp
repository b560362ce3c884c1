#include "ui/vcl/dialogs/TDialogoArquivo.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {

TDialogoArquivo::TEscolha &Escolha()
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

QString TDialogoArquivo::Salvar(const QString &pTitulo, const QString &pPasta, const QString &pNome,
    const QString &pFiltro, const QString &pExtensao, QWidget *pParent)
{
    QString arquivo = Escolha() ? Escolha()(pTitulo, pPasta, pNome, pFiltro)
                                : PerguntarComDialogo(pTitulo, pPasta, pNome, pFiltro, pExtensao, pParent);
    if (!arquivo.isEmpty() && !pExtensao.isEmpty() && QFileInfo(arquivo).suffix().isEmpty())
        arquivo += pExtensao;
    return arquivo;
}
