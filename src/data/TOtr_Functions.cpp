#include "data/TOtr_Functions.h"

#include "core/TExceptions.h"
#include "data/dataset/TDataSet.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

TOtr_Functions::TEscolherArquivo &Escolher()
{
    static TOtr_Functions::TEscolherArquivo escolher;
    return escolher;
}

TOtr_Functions::TConfirmacao &Confirmar()
{
    static TOtr_Functions::TConfirmacao confirmar;
    return confirmar;
}

void Gravar(const QString &pArquivo, const QByteArray &pConteudo)
{
    QSaveFile arquivo(pArquivo);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(pConteudo) != pConteudo.size()
        || !arquivo.commit())
        throw CannotCreateFile(pArquivo, arquivo.errorString());
}

} // namespace

void TOtr_Functions::InstalarDialogos(TEscolherArquivo pEscolher, TConfirmacao pConfirmacao)
{
    Escolher() = std::move(pEscolher);
    Confirmar() = std::move(pConfirmacao);
}

void TOtr_Functions::SalvarAnexo(
    const TDataSet &DtSet, const QString &anexo, const QString &TipoAnexo, const QString &Desanexo)
{
    if (DtSet.IsEmpty() || DtSet.FieldByName(anexo).IsNull())
        throw Exception(QStringLiteral("Essa Tarefa não Possui Anexo!!"));
    const QByteArray conteudo = DtSet.FieldByName(anexo).AsBytes();
    if (!Escolher())
        return;
    const QString filtro = TipoAnexo + QStringLiteral(" (*") + TipoAnexo + QStringLiteral(");;Todos (*.*)");
    for (;;) {
        const QString arquivo = Escolher()(QDir::homePath(), Desanexo, filtro);
        if (arquivo.isEmpty())
            return;
        if (!QFileInfo::exists(arquivo)
            || (Confirmar() && Confirmar()(QStringLiteral("Este arquivo já Existe, Deseja Substituir ?")))) {
            Gravar(arquivo, conteudo);
            return;
        }
    }
}
