#include "core/TIniFile.h"

#include "core/Rtl_Ansi.h"
#include "core/Rtl_Format.h"
#include "core/TExceptions.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

const QByteArray kMarcaUtf8("\xEF\xBB\xBF");

bool MesmoNome(const QString &pA, const QString &pB)
{
    return pA.compare(pB, Qt::CaseInsensitive) == 0;
}

bool EhCabecalho(const QString &pLinhaLimpa)
{
    return pLinhaLimpa.startsWith(QLatin1Char('['));
}

QString NomeDoCabecalho(const QString &pLinhaLimpa)
{
    const qsizetype fim = pLinhaLimpa.indexOf(QLatin1Char(']'));
    return pLinhaLimpa.mid(1, fim < 0 ? -1 : fim - 1).trimmed();
}

QString SemQuebras(QString pTexto)
{
    pTexto.replace(QLatin1String("\r\n"), QLatin1String(" "));
    pTexto.replace(QLatin1Char('\r'), QLatin1Char(' '));
    pTexto.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return pTexto;
}

} // namespace

TIniFile::TIniFile(const QString &pFileName)
    : FFileName(pFileName)
{
    QFile arquivo(pFileName);
    if (!arquivo.open(QIODevice::ReadOnly))
        return;
    const QByteArray conteudo = arquivo.readAll();
    FExistia = !conteudo.isEmpty();
    Carregar(conteudo);
}

void TIniFile::SetFormatoWindowsNovoArquivo()
{
    if (FExistia)
        return;
    FUtf8 = false;
    FMarcaUtf8 = false;
    FQuebraLinha = QStringLiteral("\r\n");
}

void TIniFile::Carregar(const QByteArray &pConteudo)
{
    QByteArray bytes = pConteudo;
    FMarcaUtf8 = bytes.startsWith(kMarcaUtf8);
    if (FMarcaUtf8)
        bytes.remove(0, kMarcaUtf8.size());

    QStringDecoder utf8(QStringDecoder::Utf8);
    QString texto = utf8(bytes);
    FUtf8 = FMarcaUtf8 || !utf8.hasError();
    if (!FUtf8)
        texto = Rtl::FromAnsi(bytes);
    if (texto.contains(QLatin1String("\r\n")))
        FQuebraLinha = QStringLiteral("\r\n");

    texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList linhas = texto.split(QLatin1Char('\n'));
    if (!linhas.isEmpty() && linhas.constLast().isEmpty())
        linhas.removeLast();
    for (const QString &linha : std::as_const(linhas))
        AdicionarLinha(linha);
}

void TIniFile::AdicionarLinha(const QString &pTexto)
{
    const QString limpa = pTexto.trimmed();
    if (EhCabecalho(limpa)) {
        FSecoes.append(TSecao { NomeDoCabecalho(limpa), pTexto, {} });
        return;
    }
    if (FSecoes.isEmpty()) {
        FPreambulo.append(pTexto);
        return;
    }
    TLinha linha { pTexto, {}, {} };
    const qsizetype igual = limpa.indexOf(QLatin1Char('='));
    if (!limpa.startsWith(QLatin1Char(';')) && igual > 0) {
        linha.Chave = limpa.left(igual).trimmed();
        linha.Valor = limpa.mid(igual + 1).trimmed();
    }
    FSecoes.last().Linhas.append(linha);
}

const TIniFile::TSecao *TIniFile::Secao(const QString &pSection) const
{
    for (const TSecao &secao : FSecoes)
        if (MesmoNome(secao.Nome, pSection))
            return &secao;
    return nullptr;
}

TIniFile::TSecao *TIniFile::Secao(const QString &pSection)
{
    return const_cast<TSecao *>(std::as_const(*this).Secao(pSection));
}

const TIniFile::TLinha *TIniFile::Linha(const QString &pSection, const QString &pIdent) const
{
    const TSecao *secao = Secao(pSection);
    if (!secao || pIdent.trimmed().isEmpty())
        return nullptr;
    for (const TLinha &linha : secao->Linhas)
        if (!linha.Chave.isEmpty() && MesmoNome(linha.Chave, pIdent.trimmed()))
            return &linha;
    return nullptr;
}

bool TIniFile::SectionExists(const QString &pSection) const
{
    return Secao(pSection) != nullptr;
}

bool TIniFile::ValueExists(const QString &pSection, const QString &pIdent) const
{
    return Linha(pSection, pIdent) != nullptr;
}

QStringList TIniFile::ReadSection(const QString &pSection) const
{
    QStringList chaves;
    if (const TSecao *secao = Secao(pSection))
        for (const TLinha &linha : secao->Linhas)
            if (!linha.Chave.isEmpty())
                chaves.append(linha.Chave);
    return chaves;
}

QStringList TIniFile::ReadSections() const
{
    QStringList nomes;
    for (const TSecao &secao : FSecoes)
        nomes.append(secao.Nome);
    return nomes;
}

QString TIniFile::ReadString(const QString &pSection, const QString &pIdent, const QString &pDefault) const
{
    const TLinha *linha = Linha(pSection, pIdent);
    return linha ? linha->Valor : pDefault;
}

int TIniFile::ReadInteger(const QString &pSection, const QString &pIdent, int pDefault) const
{
    return Rtl::StrToIntDef(ReadString(pSection, pIdent, QString()), pDefault);
}

bool TIniFile::ReadBool(const QString &pSection, const QString &pIdent, bool pDefault) const
{
    return ReadInteger(pSection, pIdent, pDefault ? 1 : 0) != 0;
}

bool TIniFile::ReadSimNao(const QString &pSection, const QString &pIdent, bool pDefault) const
{
    return ReadString(pSection, pIdent, pDefault ? QStringLiteral("S") : QStringLiteral("N"))
        == QLatin1String("S");
}

void TIniFile::WriteString(const QString &pSection, const QString &pIdent, const QString &pValue)
{
    const QString chave = SemQuebras(pIdent).trimmed();
    const QString valor = SemQuebras(pValue);
    TLinha nova { chave + QLatin1Char('=') + valor, chave, valor.trimmed() };

    TSecao *secao = Secao(pSection);
    if (!secao) {
        const QString nome = SemQuebras(pSection).trimmed();
        FSecoes.append(TSecao { nome, QLatin1Char('[') + nome + QLatin1Char(']'), {} });
        secao = &FSecoes.last();
    }
    qsizetype aposUltimaChave = 0;
    for (qsizetype i = 0; i < secao->Linhas.size(); ++i) {
        TLinha &linha = secao->Linhas[i];
        if (linha.Chave.isEmpty())
            continue;
        if (MesmoNome(linha.Chave, chave)) {
            linha = TLinha { linha.Chave + QLatin1Char('=') + valor, linha.Chave, nova.Valor };
            return;
        }
        aposUltimaChave = i + 1;
    }
    secao->Linhas.insert(aposUltimaChave, nova);
}

void TIniFile::WriteInteger(const QString &pSection, const QString &pIdent, int pValue)
{
    WriteString(pSection, pIdent, QString::number(pValue));
}

void TIniFile::WriteBool(const QString &pSection, const QString &pIdent, bool pValue)
{
    WriteString(pSection, pIdent, pValue ? QStringLiteral("1") : QStringLiteral("0"));
}

void TIniFile::DeleteKey(const QString &pSection, const QString &pIdent)
{
    TSecao *secao = Secao(pSection);
    if (!secao)
        return;
    for (qsizetype i = 0; i < secao->Linhas.size(); ++i)
        if (!secao->Linhas[i].Chave.isEmpty() && MesmoNome(secao->Linhas[i].Chave, pIdent.trimmed())) {
            secao->Linhas.removeAt(i);
            return;
        }
}

void TIniFile::EraseSection(const QString &pSection)
{
    for (qsizetype i = 0; i < FSecoes.size(); ++i)
        if (MesmoNome(FSecoes[i].Nome, pSection)) {
            FSecoes.removeAt(i);
            return;
        }
}

QByteArray TIniFile::Conteudo() const
{
    QStringList linhas = FPreambulo;
    for (const TSecao &secao : FSecoes) {
        linhas.append(secao.Cabecalho);
        for (const TLinha &linha : secao.Linhas)
            linhas.append(linha.Texto);
    }
    const QString texto = linhas.isEmpty() ? QString() : linhas.join(FQuebraLinha) + FQuebraLinha;
    if (!FUtf8)
        return Rtl::ToAnsi(texto);
    return (FMarcaUtf8 ? kMarcaUtf8 : QByteArray()) + texto.toUtf8();
}

void TIniFile::UpdateFile() const
{
    QSaveFile arquivo(FFileName);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(Conteudo()) < 0 || !arquivo.commit())
        throw CannotCreateFile(FFileName, arquivo.errorString());
}
