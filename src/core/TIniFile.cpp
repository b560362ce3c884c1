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

enum class TTipoLinha : quint8 { Cabecalho, Chave, Outra };

// How the parser reads one line: a section header (pNome), a key (pChave, pValor) or anything else.
TTipoLinha ClassificarLinha(QStringView pLinha, QStringView &pNome, QStringView &pChave, QStringView &pValor)
{
    const QStringView limpa = pLinha.trimmed();
    if (limpa.startsWith(u'[')) {
        const qsizetype fim = limpa.indexOf(u']');
        pNome = limpa.mid(1, fim < 0 ? -1 : fim - 1).trimmed();
        return TTipoLinha::Cabecalho;
    }
    const qsizetype igual = limpa.indexOf(u'=');
    if (limpa.startsWith(u';') || igual <= 0)
        return TTipoLinha::Outra;
    pChave = limpa.left(igual).trimmed();
    pValor = limpa.mid(igual + 1).trimmed();
    return TTipoLinha::Chave;
}

// The file's text with line ends as "\n" (ending in one when not empty) and how to write it back.
struct TTextoArquivo {
    QString Texto;
    bool Utf8 = true;
    bool MarcaUtf8 = false;
    bool Crlf = false;
};

// UTF-8 when the bytes are valid UTF-8 or carry its mark, otherwise Windows-1252.
QString Decodificar(QByteArray pBytes, bool &pUtf8, bool &pMarcaUtf8)
{
    pMarcaUtf8 = pBytes.startsWith(kMarcaUtf8);
    if (pMarcaUtf8)
        pBytes.remove(0, kMarcaUtf8.size());
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString texto = utf8(pBytes);
    pUtf8 = pMarcaUtf8 || !utf8.hasError();
    return pUtf8 ? texto : Rtl::FromAnsi(pBytes);
}

QByteArray Codificar(const QString &pTexto, bool pUtf8, bool pMarcaUtf8)
{
    if (!pUtf8)
        return Rtl::ToAnsi(pTexto);
    return (pMarcaUtf8 ? kMarcaUtf8 : QByteArray()) + pTexto.toUtf8();
}

TTextoArquivo LerTexto(const QString &pFileName)
{
    TTextoArquivo arquivo;
    QFile leitura(pFileName);
    if (!leitura.open(QIODevice::ReadOnly))
        return arquivo;
    arquivo.Texto = Decodificar(leitura.readAll(), arquivo.Utf8, arquivo.MarcaUtf8);
    arquivo.Crlf = arquivo.Texto.contains(QLatin1String("\r\n"));
    if (arquivo.Crlf)
        arquivo.Texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (!arquivo.Texto.isEmpty() && !arquivo.Texto.endsWith(u'\n'))
        arquivo.Texto += u'\n';
    return arquivo;
}

// Where a key stands, or would go, in a file's text.
struct TPosicaoChave {
    bool SecaoExiste = false;
    qsizetype AposCabecalho = 0; // just past the section header's line
    qsizetype AposUltimaChave = -1; // just past the section's last key line
    bool ChaveExiste = false;
    qsizetype InicioLinha = 0;
    qsizetype FimLinha = 0; // at its "\n"
    QStringView Chave;
    QStringView Valor;
};

bool MesmoNomeVista(QStringView pA, QStringView pB)
{
    return pA.compare(pB, Qt::CaseInsensitive) == 0;
}

// The first section of the name and, in it, the first key of the name, as the object finds them.
TPosicaoChave LocalizarChave(const QString &pTexto, const QString &pSection, QStringView pIdent)
{
    TPosicaoChave posicao;
    bool naSecao = false;
    qsizetype inicio = 0;
    while (inicio < pTexto.size()) {
        const qsizetype fim = pTexto.indexOf(u'\n', inicio);
        const QStringView linha = QStringView(pTexto).mid(inicio, fim - inicio);
        QStringView nome, chave, valor;
        switch (ClassificarLinha(linha, nome, chave, valor)) {
        case TTipoLinha::Cabecalho:
            if (naSecao)
                return posicao;
            if (MesmoNomeVista(nome, pSection)) {
                naSecao = true;
                posicao.SecaoExiste = true;
                posicao.AposCabecalho = fim + 1;
            }
            break;
        case TTipoLinha::Chave:
            if (!naSecao)
                break;
            if (!pIdent.isEmpty() && MesmoNomeVista(chave, pIdent)) {
                posicao.ChaveExiste = true;
                posicao.InicioLinha = inicio;
                posicao.FimLinha = fim;
                posicao.Chave = chave;
                posicao.Valor = valor;
                return posicao;
            }
            posicao.AposUltimaChave = fim + 1;
            break;
        case TTipoLinha::Outra:
            break;
        }
        inicio = fim + 1;
    }
    return posicao;
}

// In one step: a failed write leaves the old file intact.
void Gravar(const QString &pFileName, const QByteArray &pConteudo)
{
    QSaveFile arquivo(pFileName);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(pConteudo) < 0 || !arquivo.commit())
        throw CannotCreateFile(pFileName, arquivo.errorString());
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
    QString texto = Decodificar(pConteudo, FUtf8, FMarcaUtf8);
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
    QStringView nome, chave, valor;
    const TTipoLinha tipo = ClassificarLinha(pTexto, nome, chave, valor);
    if (tipo == TTipoLinha::Cabecalho) {
        FSecoes.append(TSecao { nome.toString(), pTexto, {} });
        return;
    }
    if (FSecoes.isEmpty()) {
        FPreambulo.append(pTexto);
        return;
    }
    TLinha linha { pTexto, {}, {} };
    if (tipo == TTipoLinha::Chave) {
        linha.Chave = chave.toString();
        linha.Valor = valor.toString();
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
    return Codificar(texto, FUtf8, FMarcaUtf8);
}

void TIniFile::UpdateFile() const
{
    Gravar(FFileName, Conteudo());
}

QString TIniFile::ReadValue(
    const QString &pFileName, const QString &pSection, const QString &pIdent, const QString &pDefault)
{
    const TTextoArquivo arquivo = LerTexto(pFileName);
    const TPosicaoChave posicao = LocalizarChave(arquivo.Texto, pSection, QStringView(pIdent).trimmed());
    return posicao.ChaveExiste ? posicao.Valor.toString() : pDefault;
}

void TIniFile::WriteValue(
    const QString &pFileName, const QString &pSection, const QString &pIdent, const QString &pValue)
{
    TTextoArquivo arquivo = LerTexto(pFileName);
    const QString chave = SemQuebras(pIdent).trimmed();
    const QString valor = SemQuebras(pValue);
    const TPosicaoChave posicao = LocalizarChave(arquivo.Texto, pSection, chave);
    if (posicao.ChaveExiste) {
        const QString linha = posicao.Chave.toString() + u'=' + valor;
        arquivo.Texto.replace(posicao.InicioLinha, posicao.FimLinha - posicao.InicioLinha, linha);
    } else if (posicao.SecaoExiste) {
        const qsizetype onde = posicao.AposUltimaChave >= 0 ? posicao.AposUltimaChave : posicao.AposCabecalho;
        arquivo.Texto.insert(onde, chave + u'=' + valor + u'\n');
    } else {
        arquivo.Texto
            += u'[' + SemQuebras(pSection).trimmed() + QStringLiteral("]\n") + chave + u'=' + valor + u'\n';
    }
    if (arquivo.Crlf)
        arquivo.Texto.replace(u'\n', QLatin1String("\r\n"));
    Gravar(pFileName, Codificar(arquivo.Texto, arquivo.Utf8, arquivo.MarcaUtf8));
}
