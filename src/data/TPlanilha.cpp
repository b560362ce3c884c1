#include "data/TPlanilha.h"

#include "core/TExceptions.h"

#include <QFile>
#include <QLocale>

#include <xlsxwriter.h>

const QString TPlanilha::MarcaDeCorte = QStringLiteral("… [texto cortado]");

namespace {

TPlanilha::TAviso &AvisoInstalado()
{
    static TPlanilha::TAviso aviso;
    return aviso;
}

TPlanilha::TLimites &LimitesInstalados()
{
    static TPlanilha::TLimites limites;
    return limites;
}

lxw_workbook *NovoLivro(const QString &pArquivo, bool pLinhasEmOrdem)
{
    lxw_workbook_options opcoes {};
    opcoes.constant_memory = pLinhasEmOrdem ? LXW_TRUE : LXW_FALSE;
    return workbook_new_opt(QFile::encodeName(pArquivo).constData(), &opcoes);
}

QString Numero(int pValor)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(pValor);
}

// "A1", "AB10": how a spreadsheet program names the cell.
QString NomeDaCelula(int pLinha, int pColuna)
{
    QString coluna;
    for (int resto = pColuna + 1; resto > 0; resto = (resto - 1) / 26)
        coluna.prepend(QChar(u'A' + (resto - 1) % 26));
    return coluna + QString::number(pLinha + 1);
}

QString Aspas(const QString &pTexto)
{
    return QLatin1Char('"') + pTexto + QLatin1Char('"');
}

} // namespace

QString TPlanilha::NomeDeAba(const QString &pNome)
{
    QString nome = pNome;
    for (QChar &c : nome)
        if (QStringLiteral("[]:*?/\\").contains(c))
            c = QLatin1Char('_');
    return nome.left(31);
}

void TPlanilha::InstalarAviso(TAviso pAviso)
{
    AvisoInstalado() = std::move(pAviso);
}

void TPlanilha::InstalarLimites(const TLimites &pLimites)
{
    LimitesInstalados() = pLimites;
}

TPlanilha::TPlanilha(const QString &pArquivo, const QString &pNomeAba, bool pLinhasEmOrdem)
    : FArquivo(pArquivo)
    , FNomeAba(NomeDeAba(pNomeAba))
    , FLimites(LimitesInstalados())
    , FLivro(NovoLivro(pArquivo, pLinhasEmOrdem))
{
    if (!FLivro)
        throw CannotCreateFile(pArquivo, QStringLiteral("a planilha não pôde ser criada"));
    const QByteArray aba = FNomeAba.toUtf8();
    lxw_worksheet *primeira = workbook_add_worksheet(FLivro, aba.isEmpty() ? nullptr : aba.constData());
    if (!primeira) {
        workbook_close(FLivro);
        throw CannotCreateFile(pArquivo, QStringLiteral("nome de planilha inválido"));
    }
    FAbas.push_back(primeira);
}

TPlanilha::~TPlanilha()
{
    if (FLivro)
        workbook_close(FLivro);
}

// The first sheet holds the rows up to its last; each continuation holds as many below its copy
// of the titles.
int TPlanilha::AbaDaLinha(int pLinha, int &pLinhaNaAba)
{
    const int porAba = FLimites.Linhas;
    if (pLinha < porAba) {
        pLinhaNaAba = pLinha;
        return 0;
    }
    const int porContinuacao = porAba - 1;
    const int numero = 1 + (pLinha - porAba) / porContinuacao;
    pLinhaNaAba = 1 + (pLinha - porAba) % porContinuacao;
    while (int(FAbas.size()) <= numero)
        NovaAba();
    return numero;
}

void TPlanilha::NovaAba()
{
    const QString sufixo = QStringLiteral(" (%1)").arg(FAbas.size() + 1);
    const QString nome = FNomeAba.left(31 - sufixo.size()) + sufixo;
    lxw_worksheet *aba = workbook_add_worksheet(FLivro, nome.toUtf8().constData());
    if (!aba)
        throw CannotCreateFile(FArquivo, QStringLiteral("a aba %1 não pôde ser criada").arg(Aspas(nome)));
    FAbas.push_back(aba);
    FNomesContinuacao << nome;
    for (int coluna = 0; coluna < FPrimeiraLinha.size(); ++coluna)
        Gravar(int(FAbas.size()) - 1, 0, coluna, FPrimeiraLinha[coluna]);
}

QString TPlanilha::CortarTexto(const QString &pTexto, int pAba, int pLinha, int pColuna)
{
    qsizetype fica = FLimites.CaracteresPorCelula - MarcaDeCorte.size();
    if (fica > 0 && pTexto.at(fica - 1).isHighSurrogate())
        --fica;
    ++FTextosCortados;
    if (FCelulasCortadas.size() < CelulasCortadasNomeadas) {
        QString celula = NomeDaCelula(pLinha, pColuna);
        if (pAba > 0)
            celula += QStringLiteral(" da aba ") + Aspas(FNomesContinuacao[pAba - 1]);
        FCelulasCortadas << celula;
    }
    return pTexto.left(qMax<qsizetype>(fica, 0)) + MarcaDeCorte;
}

void TPlanilha::Gravar(int pAba, int pLinha, int pColuna, const TCelulaPlanilha &pCelula)
{
    lxw_worksheet *aba = FAbas[size_t(pAba)];
    lxw_error erro;
    if (pCelula.Numero) {
        erro = worksheet_write_number(aba, lxw_row_t(pLinha), lxw_col_t(pColuna), pCelula.Valor, nullptr);
    } else {
        // A NUL would end the library's text where it stands.
        QString texto
            = pCelula.Texto.contains(QChar(0)) ? QString(pCelula.Texto).remove(QChar(0)) : pCelula.Texto;
        if (texto.size() > FLimites.CaracteresPorCelula)
            texto = CortarTexto(texto, pAba, pLinha, pColuna);
        erro = worksheet_write_string(
            aba, lxw_row_t(pLinha), lxw_col_t(pColuna), texto.toUtf8().constData(), nullptr);
    }
    if (erro != LXW_NO_ERROR)
        throw CannotCreateFile(FArquivo,
            QStringLiteral("a célula %1 não pôde ser gravada (%2)")
                .arg(NomeDaCelula(pLinha, pColuna), QString::fromUtf8(lxw_strerror(erro))));
}

void TPlanilha::Escrever(int pLinha, int pColuna, const TCelulaPlanilha &pCelula)
{
    if (pColuna >= LXW_COL_MAX)
        throw CannotCreateFile(FArquivo,
            QStringLiteral("a coluna %1 passa da última que uma aba tem (%2)")
                .arg(pColuna + 1)
                .arg(Numero(LXW_COL_MAX)));
    if (pLinha == 0) {
        if (FPrimeiraLinha.size() <= pColuna)
            FPrimeiraLinha.resize(pColuna + 1);
        FPrimeiraLinha[pColuna] = pCelula;
    }
    int linhaNaAba = 0;
    const int aba = AbaDaLinha(pLinha, linhaNaAba);
    Gravar(aba, linhaNaAba, pColuna, pCelula);
    if (pColuna < ColunasAjustadas && pLinha < LinhasAjustadas)
        FLarguras[pColuna] = qMax(FLarguras[pColuna], int(pCelula.Texto.size()));
}

QString TPlanilha::Aviso() const
{
    QStringList itens;
    if (FTextosCortados > 0) {
        const bool um = FTextosCortados == 1;
        QString celulas = FCelulasCortadas.join(QStringLiteral(", "));
        if (FTextosCortados > FCelulasCortadas.size())
            celulas += QStringLiteral(" e mais %1").arg(FTextosCortados - FCelulasCortadas.size());
        itens << QStringLiteral(
            "%1 %2 de %3 caracteres, o máximo de uma célula, e %4 cortado%5; %6 em %7 (%8 %9).")
                     .arg(FTextosCortados)
                     .arg(um ? QStringLiteral("texto passou") : QStringLiteral("textos passaram"))
                     .arg(Numero(FLimites.CaracteresPorCelula))
                     .arg(um ? QStringLiteral("foi") : QStringLiteral("foram"))
                     .arg(um ? QString() : QStringLiteral("s"))
                     .arg(um ? QStringLiteral("termina") : QStringLiteral("terminam"))
                     .arg(Aspas(MarcaDeCorte))
                     .arg(um ? QStringLiteral("célula") : QStringLiteral("células"))
                     .arg(celulas);
    }
    if (!FNomesContinuacao.isEmpty()) {
        QStringList nomes;
        for (const QString &nome : FNomesContinuacao)
            nomes << Aspas(nome);
        itens << QStringLiteral("A aba %1 passou de %2 linhas, o máximo de uma aba: as linhas seguintes "
                                "continuam %3 %4, sob os mesmos títulos.")
                     .arg(Aspas(FNomeAba), Numero(FLimites.Linhas))
                     .arg(nomes.size() == 1 ? QStringLiteral("na aba") : QStringLiteral("nas abas"))
                     .arg(nomes.join(QStringLiteral(", ")));
    }
    if (itens.isEmpty())
        return QString();
    return QStringLiteral("Nem tudo coube na planilha como estava:\n- ") + itens.join(QStringLiteral("\n- "));
}

void TPlanilha::Fechar()
{
    for (lxw_worksheet *aba : FAbas)
        for (int coluna = 0; coluna < ColunasAjustadas; ++coluna)
            if (FLarguras[coluna] > 0)
                worksheet_set_column(aba, lxw_col_t(coluna), lxw_col_t(coluna),
                    qMin(LarguraMaxima, FLarguras[coluna] + 2.0), nullptr);
    const lxw_error erro = workbook_close(FLivro);
    FLivro = nullptr;
    if (erro != LXW_NO_ERROR)
        throw CannotCreateFile(FArquivo, QString::fromUtf8(lxw_strerror(erro)));
    const QString aviso = Aviso();
    if (aviso.isEmpty())
        return;
    if (AvisoInstalado())
        AvisoInstalado()(aviso);
    else
        qWarning("%s", qPrintable(aviso));
}
